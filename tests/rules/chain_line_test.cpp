/*
 * Checks the mesh that Line builds from a list of points. Each test spawns a Mesh, puts a Line on
 * the mesh's owner, adds points and calls Refresh, then reads vertices, triangle indices and uv
 * straight from the mesh. For a thread, the vertices come in pairs, one pair across the line at
 * each point.
 */
#include <gtest/gtest.h>

#include "engine/draw/mesh.h"
#include "rules/chain/line.h"
#include "support/test_app.h"

namespace {

/// The width of a thread at each point, from its pair of vertices.
std::vector<float> Widths(const Mesh& mesh) {
    std::vector<float> widths;
    // Comparing i + 1 with the size, rather than i with size - 1, keeps an empty mesh from
    // wrapping the unsigned bound.
    for (std::size_t i = 0; i + 1 < mesh.vertices.size(); i += 2)
        widths.push_back(Distance(mesh.vertices[i], mesh.vertices[i + 1]));
    return widths;
}

TEST(ChainLine, BuildsItsRibbonInEachStyle) {
    struct Case {
        const char* what;
        Line::ConnectionType type;
        bool loop;
        std::vector<Vec2> points;
        std::size_t vertices;
        std::size_t triangles;
    };
    using Type = Line::ConnectionType;
    const std::vector<Vec2> four{{0, 0}, {1, 0}, {1, 1}, {2, 1}};
    // A thread takes two vertices a point and two triangles a segment: four points give 8 and 3 *
    // 2 = 6, and closing it adds a pair and a segment, 10 and 8. Links share no vertices: three
    // gaps give 3 * 4 = 12, four when closed give 16.
    const Case cases[] = {
        {"no points", Type::Thread, false, {}, 0, 0},
        {"one point", Type::Thread, false, {{1, 1}}, 2, 0},
        {"a thread of four", Type::Thread, false, four, 8, 6},
        {"a closed thread", Type::Thread, true, four, 10, 8},
        {"bricks of two points each", Type::Brick, false, four, 8, 4},
        {"links between points", Type::Chain, false, four, 12, 6},
        {"a closed chain of links", Type::Chain, true, four, 16, 8},
    };
    TestApp app;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Mesh> mesh = app.Spawn<Mesh>();
        const Ref<Line> line = mesh->Owner().AddComponent<Line>();
        line->type = test.type;
        line->SetLoop(test.loop);
        for (const Vec2 point : test.points) line->AddPoint(point);
        line->Refresh();
        EXPECT_EQ(mesh->vertices.size(), test.vertices);
        EXPECT_EQ(mesh->triangles.size(), test.triangles * 3);
        // A single point makes a line of no length, where dividing by that length would give NaN.
        for (const Vec2 uv : mesh->uv) EXPECT_TRUE(std::isfinite(uv.y) && uv.y >= 0 && uv.y <= 1);
    }
}

TEST(ChainLine, KeepsItsEdgesParallelRoundABend) {
    TestApp app;
    const Ref<Mesh> mesh = app.Spawn<Mesh>();
    const Ref<Line> line = mesh->Owner().AddComponent<Line>();
    line->SetThickness(0.2f);
    for (const Vec2 point : {Vec2(0, 0), Vec2(1, 0), Vec2(2, 0), Vec2(2, 1)}) line->AddPoint(point);
    line->Refresh();
    const std::vector<float> widths = Widths(*mesh);
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_NEAR(widths[1], 0.2f, 1e-5f);
    // At the right angle in (2, 0) the pair lies on the diagonal, so it must be 0.2 / cos 45° =
    // 0.283 apart for both arms to stay 0.2 wide.
    EXPECT_NEAR(widths[2], 0.2f * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(mesh->uv.back().y, 1, 1e-5f);
}

}  // namespace
