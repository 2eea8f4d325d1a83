/*
 * Rebuilds board meshes from lists of cells and checks them by face count and covered area, then
 * checks that a highlight lifts cells and lets them go. The area exposes gaps and overlaps that a
 * face count would miss. The frame tests reuse one renderer, so Rebuild has to replace the earlier
 * faces and not add to them.
 */
#include "board/field_assistant.h"
#include "board/meshes/border_renderer.h"
#include "board/meshes/slot_highlight.h"
#include "board/meshes/slot_renderer.h"
#include "engine/draw/mesh.h"
#include "rules/project.h"
#include "support/playfield.h"

namespace {

constexpr std::size_t indicesPerFace = 6;

/// The area of all faces, in cells.
float Area(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += indicesPerFace) {
        // The second and fifth of a face's six indices point at opposite corners, so the
        // difference of their uv is the face's width and height in cells.
        const Vec2 diagonal = mesh.uv[mesh.triangles[i + 4]] - mesh.uv[mesh.triangles[i + 1]];
        area += diagonal.x * diagonal.y;
    }
    return area;
}

}  // namespace

TEST(SlotRenderer, FramesAnyOutlineWithoutGapsOrOverlaps) {
    struct Case {
        const char* name;
        std::vector<int2> cells;
        std::size_t faces;
        float area;  // of the cells, each grown by the frame's quarter of a cell
    };
    // One cell grows by 0.25 on each side to 1.5 by 1.5, which is 2.25. Two that touch at a corner
    // make 4.5 less the shared 0.5 by 0.5, so 4.25. The ring is 3.5 by 3.5 less a hole of 0.5 by
    // 0.5, so 12.
    const Case cases[]{
        {"one", {{0, 0}}, 9, 2.25f},
        {"two", {{0, 0}, {1, 0}}, 12, 3.75f},
        {"an L", {{0, 0}, {1, 0}, {0, 1}}, 17, 5.25f},
        {"touching corners", {{0, 0}, {1, 1}}, 18, 4.25f},
        {"a hole", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 32, 12},
    };
    Playfield field;
    const auto renderer = Content::Emit<SlotRenderer>("BoardFrame");
    const Mesh& mesh = *renderer->GetComponent<Mesh>();
    for (const Case& test : cases) {
        renderer->Rebuild(test.cells);
        EXPECT_EQ(mesh.triangles.size(), test.faces * indicesPerFace) << test.name;
        EXPECT_FLOAT_EQ(Area(mesh), test.area) << test.name;
    }

    // Pulled in, cells that touch at a corner part, and each keeps its own four.
    renderer->offsetLeft = renderer->offsetRight = renderer->offsetTop = renderer->offsetBottom = 0.25f;
    renderer->Rebuild({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(Area(mesh), 2);
}

TEST(BorderRenderer, CapsEachEndOfARunOnce) {
    Playfield field;
    const auto renderer = field.Spawn<BorderRenderer>();
    const Mesh& mesh = *renderer->Owner().AddComponent<Mesh>();
    renderer->Rebuild({{2, 0}, {2, 1}, {2, 2}}, {{1, 0}});

    // Four border pieces and three caps: the upright run and the single piece meet at (2, 0), and
    // that shared end is capped once.
    ASSERT_EQ(mesh.triangles.size(), (4 + 3) * indicesPerFace);
    const Vec2 lastCap = (mesh.vertices.end()[-1] + mesh.vertices.end()[-4]) * 0.5f;
    EXPECT_TRUE(Near(lastCap, Vec2(2, 3) * Project::main->slot_offset));
}

TEST(SlotHighlight, LiftsItsCellsUntilTheNextMove) {
    Playfield field("generators: none\n r g");
    const auto highlight = Content::Emit<SlotHighlight>();
    // The board has no cell (5, 5), so Show has to pass over it and still lift the other.
    highlight->StartRoutine(highlight->Show({{0, 0}, {5, 5}}));
    field.Run(1);
    EXPECT_TRUE(field.Cell({0, 0}).GetComponent<SortingGroup>());
    EXPECT_FALSE(field.Cell({1, 0}).GetComponent<SortingGroup>());

    field.Pass();
    field.Run(1);
    EXPECT_FALSE(highlight->IsShown() || field.Cell({0, 0}).GetComponent<SortingGroup>());
}
