/*
 * Checks where layout puts things, in canvas units, and what an Image draws. The tests build a
 * UiScreen from markup and mostly compare the edges of named objects, written as left, bottom,
 * right and top from the middle of the canvas. On the tablet screen the canvas reaches from -768
 * to 768 and from -1024 to 1024. The last test skips the screen and measures the triangles an
 * Image builds.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/geometry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_screen.h"

namespace {
constexpr PixelSize tablet{768, 1024};  // a canvas of 1536 x 2048
}

// The position 10 20 is added after anchoring. Margins run left, top, right, bottom, so "1 2 3 4"
// gives -768 + 1 + 10 = -757, -1024 + 4 + 20 = -1000, 768 - 3 + 10 = 775 and 1024 - 2 + 20 = 1042.
TEST(Rect, HangsOnItsAnchors) {
    const std::pair<std::string, const char*> cases[] = {
        {R"(size="200 100")", "-90 -30 110 70"},
        {R"(anchor="top-left" pivot="0 1" size="200 100")", "-758 944 -558 1044"},
        {R"(anchor="fill" margin="1 2 3 4")", "-757 -1000 775 1042"},
        {R"(anchor="fill-bottom" pivot="0.5 0" margin="68 0" size="0 300")", "-690 -1004 710 -704"},
        {R"(anchor="0.5 0 1 0.5")", "10 -1004 778 20"},
    };
    for (const auto& [fields, edges] : cases) {
        UiScreen screen(R"(<object name="A" position="10 20"><Rect )" + fields + "/></object>", tablet);
        EXPECT_EQ(screen.Edges("A"), edges) << fields;
    }
}

TEST(Canvas, CoversTheViewThroughResizesAndCameraMoves) {
    // The panel is inactive from the start, yet its edges must follow the resize, so that it has
    // the right size when it is shown.
    UiScreen screen(R"(<object name="Panel" active="false"><Rect anchor="fill"/>
                         <object name="Corner"><Rect anchor="top-right"/></object></object>)");
    const auto camera = screen.Spawn<Camera>();
    camera->orthographicSize = 8;
    camera->Owner().SetPosition({3, -2});
    screen.machine.screen->Resize(tablet);
    screen.Frames();

    EXPECT_EQ(screen.Edges("Panel"), "-768 -1024 768 1024");
    // Edges are relative to the canvas and do not show the camera's move; the corner's world
    // position does, as it must meet the upper right of the view.
    EXPECT_LT(Distance(screen["Corner"].Position(), camera->View().max), 1e-4f);
}

TEST(Canvas, BecomesAnOrdinaryElementInsideAnother) {
    UiScreen screen(R"(<object name="Half"><Rect anchor="0 0 1 0.5"/></object>)", tablet);
    screen.Define(R"(<template name="Overlay"><Canvas/></template>)");
    // Under a parent the canvas gives up covering the view and fills that parent, here the lower
    // half from -1024 to 0.
    screen.Spawn("Overlay")->SetParent(screen["Half"], false);
    screen.Frames();
    EXPECT_EQ(screen.Edges("Overlay"), "-768 -1024 768 0");
}

TEST(LayoutGroup, PlacesItsActiveChildren) {
    // Off takes no room and Last's own position is overruled. In the first row 100 + 10 + 100 + 10
    // + 100 is 320, centred from -160 to 160. In the column 40 + 10 + 60 + 10 + 40 is 160, from
    // the bottom -500 up to -340. In the grid the second row starts 80 below the first, the height
    // of Tall plus the spacing, and its single cell is centred.
    const struct {
        std::string group;
        const char* first;
        const char* last;
    } cases[] = {
        {R"(<RowLayout spacing="10"/>)", "-160 -20 -60 20", "60 -20 160 20"},
        {R"(<RowLayout align="0 1" padding="5"/>)", "-495 455 -395 495", "-295 455 -195 495"},
        {R"(<ColumnLayout spacing="10" align="1 0"/>)", "400 -380 500 -340", "400 -500 500 -460"},
        {R"(<GridLayout columns="2" spacing="20"/>)", "-110 20 -10 60", "-50 -60 50 -20"},
    };
    for (const auto& [group, first, last] : cases) {
        UiScreen screen(R"(<object name="Group"><Rect size="1000"/>)" + group + R"(
              <object name="First"><Rect size="100 40"/></object>
              <object name="Off" active="false"><Rect size="500"/></object>
              <object name="Tall"><Rect size="100 60" pivot="0 0"/></object>
              <object name="Last" position="7 7"><Rect size="100 40"/></object></object>)");
        EXPECT_EQ(screen.Edges("First"), first) << group;
        EXPECT_EQ(screen.Edges("Last"), last) << group;
    }
}

TEST(FitContent, GrowsWithATextThroughNestedGroupsInOneFrame) {
    UiScreen screen(R"(<object name="Row"><RowLayout padding="10"/><FitContent/>
        <object name="Icon"><Rect size="100"/></object>
        <object name="Text"><Label text="1"/><FitContent/></object></object>)");
    Label& label = screen.Get<Label>("Text");
    label.text = "A much longer text";
    screen.Frames();

    EXPECT_GT(label.TextSize().x, 300);
    // The fixed 120 is the icon's 100 and a padding of 10 on either side. One frame must be enough
    // for the label to grow first and the row around it after.
    EXPECT_NEAR(screen.Get<Rect>("Row").Size().x, 120 + label.TextSize().x, 0.01f);
}

TEST(Image, CoversTheShareThatItIsFilledTo) {
    // The radial case fills 0.375 of 20000, which is 7500: one whole quarter of 5000 and half of
    // the next, both right of the middle. A fill of 7 counts as 1, and the coin keeps its square
    // shape within the height of 100.
    const struct {
        std::string fields;
        Box bounds;
        float area;
    } cases[] = {
        {R"(fill="0.25")", {{-100, -50}, {-50, 50}}, 5000},
        {R"(fill="0.5" fillMethod="Vertical" fillReversed="true")", {{-100, 0}, {100, 50}}, 10000},
        {R"(fill="0.375" fillMethod="Radial")", {{0, -50}, {100, 50}}, 7500},
        {R"(fill="7")", {{-100, -50}, {100, 50}}, 20000},
        {R"(picture="icons/coin" keepAspect="true")", {{-50, -50}, {50, 50}}, 10000},
    };
    for (const auto& [fields, bounds, area] : cases) {
        UiScreen screen(R"(<object name="A"><Rect size="200 100"/><Image )" + fields + "/></object>");
        Geometry geometry;
        screen.Get<Image>("A").Build(geometry);

        float covered = 0;
        // Three vertices make one triangle, and half the absolute determinant of two of its sides
        // is its area whichever way it winds. The sum shows gaps or overlaps that the bounds alone
        // would miss.
        for (auto v = geometry.vertices.begin(); v != geometry.vertices.end(); v += 3)
            covered += std::abs(Affine{v[1].position - v->position, v[2].position - v->position}.Determinant()) / 2;
        EXPECT_NEAR(covered, area, 0.1f) << fields;
        EXPECT_LT(Distance(geometry.Bounds().min, bounds.min) + Distance(geometry.Bounds().max, bounds.max), 0.01f);
    }
}
