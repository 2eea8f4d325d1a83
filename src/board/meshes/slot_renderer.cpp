/*
 * Builds one mesh that fills a set of cells and frames their outline. FrameBuilder lays a tile on
 * each cell, notes which neighbours are present, and derives border strips and corners from the
 * gaps. Outline vertices are pulled in by the offsets before the frame pieces are placed against
 * them, and the triangles are written last, in sorted order. SlotRenderer supplies the sizes and
 * rectangles and starts from an empty mesh on each rebuild.
 */
#include "board/meshes/slot_renderer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "board/field_assistant.h"
#include "board/meshes/quads.h"
#include "core/content/content.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "engine/draw/mesh.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"

namespace {

using Utils::RotateSide;

// Each tile vertex carries this pair where a vertex of a frame piece carries a point of its
// rectangle.
constexpr Vec2 tileMark{-1, 0};  // in the second uv set

/// Works in cells, and scales to world units at the very end.
class FrameBuilder {
public:
    FrameBuilder(const SlotRenderer& look, Mesh& mesh) : look(look), mesh(mesh) {}

    // The order matters. Splitting edits the neighbour lists that FindBorders reads, and joining
    // adds to the corners it collects. PullIn must come before the pieces, which are placed from
    // the moved vertices, and Finish needs every face.
    void Build(float cellSize) {
        AddTiles();
        if (look.offsetLeft > 0 || look.offsetRight > 0 || look.offsetTop > 0 || look.offsetBottom > 0)
            SplitDiagonalContacts();
        FindBorders();
        if (look.offsetLeft == 0 && look.offsetRight == 0 && look.offsetTop == 0 && look.offsetBottom == 0)
            JoinDiagonalContacts();
        for (const Side side : Utils::straightSides) PullIn(side);
        for (const Side side : Utils::slantedSides) AddCorners(side);
        for (const Side side : Utils::straightSides) AddStrips(side);
        Finish(cellSize);
    }

private:
    /// Vertex numbers. Neighbouring tiles share them, so moving a vertex moves it for all.
    struct Face {
        // Expects a slanted side; the first index is x and the second y, so TopLeft is
        // points[0][1].
        int& Point(Side corner) {
            return points[static_cast<std::size_t>(Utils::X(corner) > 0)]
                         [static_cast<std::size_t>(Utils::Y(corner) > 0)];
        }
        // One rotation step is an eighth of a turn, so the two neighbours of a straight side are
        // the corners at its ends.
        std::array<int, 2> Edge(Side side) { return {Point(RotateSide(side, -1)), Point(RotateSide(side, 1))}; }

        int sortID = 0;
        std::array<std::array<int, 2>, 2> points{};
    };

    struct Cell {
        int2 coord;
        Face face;
        // Sides on which another cell of the set lies. SplitDiagonalContacts removes entries to
        // make two cells ignore each other.
        std::vector<Side> near;

        bool Near(Side side) const { return Utils::Has(near, side); }
        // True when the diagonal neighbour is present but both cells between the two are absent.
        bool TouchesOnlyAt(Side corner) const {
            return Near(corner) && !Near(RotateSide(corner, -1)) && !Near(RotateSide(corner, 1));
        }
    };

    struct Strip {
        // Points into the cell map, which gains no more entries once AddTiles is done.
        Cell* cell;
        Side side;
    };

    struct Corner {
        // A vertex number rather than a position, so the corner follows when PullIn moves the
        // vertex.
        int point;
        Side side;
        bool outer;
        int sortID;
    };

    int AddVertex(Vec2 position, Vec2 uv2) {
        mesh.vertices.push_back(position);
        mesh.uv2.push_back(uv2);
        return static_cast<int>(mesh.vertices.size()) - 1;
    }

    int TileVertex(int2 point) {
        // Exact comparison works because tile corners are still whole numbers at this stage. Cells
        // (0, 0) and (1, 0) find each other's points and use six vertices instead of eight.
        const auto found = std::ranges::find(mesh.vertices, point.ToVec2());
        if (found != mesh.vertices.end()) return static_cast<int>(found - mesh.vertices.begin());
        return AddVertex(point.ToVec2(), tileMark);
    }

    void AddTiles() {
        for (const int2 coord : look.slots) {
            // A cell listed twice gets one tile.
            if (cells.contains(coord)) continue;
            Cell& cell = cells[coord];
            cell.coord = coord;
            // For example (2, 3) gives -298 and (0, 2) gives -200, so the upper row sorts first.
            // This holds while a row spans fewer than 100 columns.
            cell.face.sortID = coord.x - 100 * coord.y;  // upper rows first, each from the left
            for (const int2 corner : quadCorners) cell.face.points[corner.x][corner.y] = TileVertex(coord + corner);
            for (const Side side : Utils::allSides)
                if (Utils::Has(look.slots, coord + side)) cell.near.push_back(side);
        }
    }

    /// Cells that touch only at a corner part there, and each gets an outer corner.
    void SplitDiagonalContacts() {
        // Checking the two upper corners is enough: each contact is found from its lower cell.
        for (auto& [coord, cell] : cells)
            for (const Side side : {Side::TopRight, Side::TopLeft}) {
                if (!cell.TouchesOnlyAt(side)) continue;
                // The lower cell gets a copy of the shared vertex and the upper one keeps the
                // original, so the offsets can move them apart.
                cell.face.Point(side) = AddVertex(mesh.vertices[cell.face.Point(side)], tileMark);
                // With the link gone on both sides, FindBorders sees an empty corner with no
                // neighbours beside it and adds an outer corner to each cell.
                std::erase(cells.at(coord + side).near, Utils::MirrorSide(side));
                std::erase(cell.near, side);
            }
    }

    /// Without offsets they stay joined, and the two notches beside the contact get inner corners.
    void JoinDiagonalContacts() {
        for (auto& [coord, cell] : cells)
            for (const Side side : {Side::TopRight, Side::TopLeft}) {
                if (!cell.TouchesOnlyAt(side)) continue;
                // For a contact at TopRight these are the notches at TopLeft and BottomRight of
                // the shared point.
                for (const int turn : {2, -2})
                    corners.push_back({cell.face.Point(side), RotateSide(side, turn), false, 0});
            }
    }

    // An empty straight side becomes a strip. An empty slanted side becomes an inner corner when
    // both straight neighbours beside it are present and an outer one when both are absent. With
    // just one of them the border runs straight on: in a pair of cells side by side, the left one
    // gets no corner at TopRight.
    void FindBorders() {
        for (auto& [coord, cell] : cells)
            for (const Side side : Utils::allSides) {
                if (cell.Near(side)) continue;
                const bool before = cell.Near(RotateSide(side, -1));
                const bool after = cell.Near(RotateSide(side, 1));
                if (Utils::IsStraight(side))
                    strips.push_back({&cell, side});
                else if (before == after)
                    corners.push_back({cell.face.Point(side), side, !after, cell.face.sortID});
            }
    }

    void PullIn(Side side) {
        // Must keep the order of straightSides, which supplies the index.
        const std::array offsets{look.offsetRight, look.offsetTop, look.offsetLeft, look.offsetBottom};
        const Vec2 shift = Step(side) * offsets[Utils::IndexOf(Utils::straightSides, side)];
        // Neighbouring strips on one side share a vertex, which may move only once for that side.
        // The list is new for each call, so an outer corner is still moved by both of its sides.
        std::vector<bool> moved(mesh.vertices.size());
        for (const Strip& strip : strips) {
            if (strip.side != side) continue;
            for (const int point : strip.cell->face.Edge(side)) {
                if (!moved[point]) mesh.vertices[point] -= shift;
                moved[point] = true;
            }
        }
    }

    void AddCorners(Side side) {
        // A corner is as wide as the border beside it and as high as the border above or below it;
        // if either is zero there is no corner. At TopRight, widths of 0.2 right and 0.3 top
        // extend a corner at (1, 1) to (1.2, 1.3).
        const Vec2 size{look.BorderSize(Utils::Horizontal(side)), look.BorderSize(Utils::Vertical(side))};
        if (size.x == 0 || size.y == 0) return;
        for (const Corner& corner : corners) {
            if (corner.side != side) continue;
            const Vec2 point = mesh.vertices[corner.point];
            AddPiece(point, point + Step(side) * size,
                     corner.outer ? look.OuterCornerRect(side) : look.InnerCornerRect(side), corner.sortID);
        }
    }

    void AddStrips(Side side) {
        if (look.BorderSize(side) == 0) return;
        for (const Strip& strip : strips) {
            if (strip.side != side) continue;
            AddPiece(StripEnd(strip, -1), StripEnd(strip, 1) + Step(side) * look.BorderSize(side),
                     look.BorderRect(Utils::MirrorSide(side)), strip.cell->face.sortID);
        }
    }

    /// A strip stops short of an inner corner.
    Vec2 StripEnd(const Strip& strip, int turn) const {
        const Side corner = RotateSide(strip.side, turn);
        const Side along = RotateSide(strip.side, 2 * turn);
        const float room = strip.cell->Near(corner) ? look.BorderSize(Utils::MirrorSide(along)) : 0;
        return mesh.vertices[strip.cell->face.Point(corner)] - Step(along) * room;
    }

    /// Between two opposite corners.
    void AddPiece(Vec2 a, Vec2 b, const Box& rect, int sortID) {
        // Left and bottom pieces grow towards smaller coordinates, so the corners are put in
        // order; otherwise their picture would be mirrored.
        const Box box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        Face& face = pieces.emplace_back(sortID);
        for (const int2 corner : quadCorners)
            face.points[corner.x][corner.y] = AddVertex(CornerOf(box, corner), CornerOf(rect, corner));
    }

    void Finish(float cellSize) {
        // Copied before scaling, so the first uv set stays in cells.
        mesh.uv = mesh.vertices;
        for (Vec2& vertex : mesh.vertices) vertex *= cellSize;

        std::vector<Face> faces;
        for (const auto& [coord, cell] : cells) faces.push_back(cell.face);
        faces.insert(faces.end(), pieces.begin(), pieces.end());
        // Decides the order of the triangles, and with it which faces come later in the mesh.
        std::ranges::sort(faces, {}, &Face::sortID);
        for (const auto& [sortID, p] : faces) AddQuadTriangles(mesh, p[0][0], p[1][0], p[0][1], p[1][1]);
    }

    static Vec2 Step(Side side) { return Utils::ToInt2(side).ToVec2(); }

    const SlotRenderer& look;
    Mesh& mesh;
    OrderedMap<int2, Cell> cells;
    std::vector<Strip> strips;
    std::vector<Corner> corners;
    std::vector<Face> pieces;
};

/// The rectangles are given in the order of `Utils::slantedSides`.
Box RectOfCorner(Side side, const std::array<Box, 4>& rects) {
    // The index is negative for a side that is not in the list.
    const int index = Utils::IndexOf(Utils::slantedSides, side);
    if (index < 0) throw std::invalid_argument("The side is straight");
    return rects[index];
}

}  // namespace

void SlotRenderer::Fields(FieldList& fields) {
    fields("material", material)("rewriteMaterial", rewriteMaterial)("sorting", sorting);
    fields("offsetLeft", offsetLeft)("offsetRight", offsetRight)("offsetTop", offsetTop)("offsetBottom", offsetBottom);
    fields("sizeLeft", sizeLeft)("sizeRight", sizeRight)("sizeTop", sizeTop)("sizeBottom", sizeBottom);
    fields("oTL", oTL)("oTR", oTR)("oBL", oBL)("oBR", oBR)("iTL", iTL)("iTR", iTR)("iBL", iBL)("iBR", iBR);
    fields("BL", BL)("BR", BR)("BB", BB)("BT", BT);
}

Ref<SlotRenderer> SlotRenderer::Cover(const Ref<SlotRenderer>& reference, std::vector<int2> cells) {
    const Ref<SlotRenderer> renderer = Content::Emit(reference);
    // The cells are given in board coordinates, so the new object has to stand at the board's
    // origin.
    FieldAssistant::main->PutAtOrigin(renderer->Owner());
    renderer->Rebuild(std::move(cells));
    return renderer;
}

void SlotRenderer::Rebuild(std::vector<int2> cells) {
    slots = std::move(cells);
    Rebuild();
}

void SlotRenderer::Rebuild() {
    const Ref<Mesh> mesh = GetComponent<Mesh>();
    // The builder appends, and TileVertex would also match vertices left from an earlier build.
    mesh->Clear();
    FrameBuilder(*this, *mesh).Build(Project::main->slot_offset);
    if (rewriteMaterial) mesh->framePicture = material;
    mesh->sorting = sorting;
}

void SlotRenderer::LoadLevel() {
    // Without designs the current cells stay as they are.
    if (const auto& designs = LevelAssistant::main->designs; !designs.empty())
        Rebuild(designs.back().Load().Positions());
}

void SlotRenderer::Clear() {
    slots.clear();
    GetComponent<Mesh>()->Clear();
}

float SlotRenderer::BorderSize(Side side) const {
    const int index = Utils::IndexOf(Utils::straightSides, side);
    // A slanted side has no thickness and gives 0, whereas BorderRect throws for it.
    return index < 0 ? 0 : std::array{sizeRight, sizeTop, sizeLeft, sizeBottom}[index];
}

Box SlotRenderer::BorderRect(Side side) const {
    const int index = Utils::IndexOf(Utils::straightSides, side);
    if (index < 0) throw std::invalid_argument("The side is not straight");
    return std::array{BR, BT, BL, BB}[index];
}

Box SlotRenderer::OuterCornerRect(Side side) const {
    return RectOfCorner(side, {oBR, oBL, oTL, oTR});
}

Box SlotRenderer::InnerCornerRect(Side side) const {
    // For the same side this names the corner opposite to the one in OuterCornerRect: iTL stands
    // where oBR does.
    return RectOfCorner(side, {iTL, iTR, iBR, iBL});
}

// Converts a rectangle measured from the top left of a 272 by 192 sheet into shares measured from
// the bottom left. Position (0, 0) with size 136 by 96 gives (0, 0.5) to (0.5, 1).
Box SlotRenderer::SheetRect(float x, float y, float width, float height) {
    constexpr Vec2 sheet{272, 192};
    return {Vec2(x, sheet.y - y - height) / sheet, Vec2(x + width, sheet.y - y) / sheet};
}
