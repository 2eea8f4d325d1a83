/*
 * Builds the wall mesh from two lists of cells, one for left edges and one for bottom edges.
 * Rebuild empties the mesh, adds a quad for each wall and then one cap for each point where a run
 * ends. LoadLevel refills the lists from a level design, and Clear rebuilds with empty lists.
 * Positions are worked out in cells and scaled by the slot offset as each quad is added.
 */
#include "board/meshes/border_renderer.h"

#include "board/meshes/quads.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"

namespace {

/// `uv` runs from the bottom left corner to the top right one.
void AddPiece(Mesh& mesh, Vec2 centre, Vec2 size, const Box& uv) {
    // A scale of zero in either direction switches that kind of piece off.
    if (size.x == 0 || size.y == 0) return;
    const float cellSize = Project::main->slot_offset;
    const Box box = Box::Around(centre * cellSize, size * cellSize);
    // The new vertices follow the order of quadCorners, which is the order AddQuadTriangles
    // expects.
    const int first = static_cast<int>(mesh.vertices.size());
    for (const int2 corner : quadCorners) {
        mesh.vertices.push_back(CornerOf(box, corner));
        mesh.uv.push_back(CornerOf(uv, corner));
    }
    AddQuadTriangles(mesh, first, first + 1, first + 2, first + 3);
}

Box Upright(const Box& rect) {
    return {{rect.min.x, 1 - rect.max.y}, {rect.max.x, 1 - rect.min.y}};
}

// Leaves min.y above max.y on purpose: CornerOf then gives the bottom corners the upper edge of
// the rectangle, which flips the picture.
Box UpsideDown(const Box& rect) {
    return {{rect.min.x, 1 - rect.min.y}, {rect.max.x, 1 - rect.max.y}};
}

}  // namespace

void BorderRenderer::Fields(FieldList& fields) {
    fields("material", material)("sorting", sorting);
    fields("vBorderOffset", vBorderOffset)("vBorderScale", vBorderScale)("vB", vB);
    fields("hBorderOffset", hBorderOffset)("hBorderScale", hBorderScale)("hB", hB);
    fields("corners", corners)("cornerOffset", cornerOffset)("cornerScale", cornerScale)("cR", cR);
}

void BorderRenderer::Rebuild(std::vector<int2> vertical, std::vector<int2> horizontal) {
    verticalBorders = std::move(vertical);
    horizontalBorders = std::move(horizontal);
    Rebuild();
}

void BorderRenderer::Rebuild() {
    Mesh& mesh = *GetComponent<Mesh>();
    mesh.Clear();
    // The wall is centred on the middle of the left edge: cell (3, 2) gives (3, 2.5) before the
    // offset.
    for (const int2 cell : verticalBorders)
        AddPiece(mesh, cell.ToVec2() + Vec2(0, 0.5f) + vBorderOffset, vBorderScale, UpsideDown(vB));
    for (const int2 cell : horizontalBorders)
        AddPiece(mesh, cell.ToVec2() + Vec2(0.5f, 0) + hBorderOffset, hBorderScale, Upright(hB));
    if (corners)
        for (const int2 end : RunEnds()) AddPiece(mesh, end.ToVec2() + cornerOffset, cornerScale, Upright(cR));
    mesh.picture = material;
    mesh.sorting = sorting;
}

// A wall reaches from its cell's bottom left point one step along, and an end is a point where no
// wall of the same list continues. Horizontal walls at (1, 0) and (2, 0) give the ends (1, 0) and
// (3, 0). Both passes share the result, so a horizontal and a vertical run that end at the same
// point get one cap.
std::vector<int2> BorderRenderer::RunEnds() const {
    std::vector<int2> ends;
    const auto collect = [&](const std::vector<int2>& walls, int2 along) {
        for (const int2 cell : walls) {
            if (!Utils::Has(walls, cell - along) && !Utils::Has(ends, cell)) ends.push_back(cell);
            if (!Utils::Has(walls, cell + along) && !Utils::Has(ends, cell + along)) ends.push_back(cell + along);
        }
    };
    collect(horizontalBorders, int2::right);
    collect(verticalBorders, int2::up);
    return ends;
}

void BorderRenderer::LoadLevel() {
    // Empties the lists that are appended to below, and leaves a blank mesh when there is no
    // design.
    Clear();
    const auto& designs = LevelAssistant::main->designs;
    if (designs.empty()) return;
    const LevelDesign design = designs.back().Load();
    for (const LevelExtensionInfo& entry : design.extensions) {
        // Only extensions whose template carries a BorderRenderer describe walls.
        if (!entry.template_ || !entry.template_->GetComponent<BorderRenderer>()) continue;
        for (const SlotExtension& flags : entry) {
            if (flags["v"].Bool()) verticalBorders.push_back(flags.coord);
            if (flags["h"].Bool()) horizontalBorders.push_back(flags.coord);
        }
    }
    Rebuild();
}

void BorderRenderer::Clear() {
    Rebuild({}, {});
}
