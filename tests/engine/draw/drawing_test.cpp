/*
 * Draws small scenes on a black screen and reads back single pixels, whole frames, the draw order
 * and the renderer's counts. A screenshot draws the scene as it stands at that moment, so a test
 * changes an object and simply looks again. The counts describe the frame drawn last, so they are
 * read before another one is drawn. Expected colours and areas follow from blending rules and a
 * scale of ten pixels to a unit. The last test builds geometry directly, without an app or a
 * screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/draw/box_collider.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/mesh.h"
#include "engine/draw/render/picture_data.h"
#include "engine/draw/renderer.h"
#include "engine/draw/ribbon.h"
#include "engine/draw/soft_mask.h"
#include "engine/draw/sprite.h"
#include "support/test_app.h"

// The test library finds this by the namespace of Pixel, so it stands outside the unnamed one. The
// unary plus turns each byte into an int, which prints as a number and not as a character.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

// The differences of the three colours are summed, so rounding in 8-bit blending passes: 127 0 129
// is 2 away from 128 0 128. Alpha is not compared.
MATCHER_P(IsAbout, wanted, "") {
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 4;
}

Picture Plain(Pixel color, int side = 8) {
    return PictureData::From(Bitmap(side, side, color));
}

/// Red, green above; blue, white below.
Picture Quartered() {
    Bitmap bitmap(16, 16);
    // Bitmap rows run from the top down, so y below 8 is the upper half.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) bitmap.At(x, y) = y < 8 ? (x < 8 ? red : green) : (x < 8 ? blue : white);
    }
    return PictureData::From(bitmap);
}

// Lets a test put its own function around the drawing of an object and its children. The function
// must be set before the next frame, since calling an empty one throws.
struct Enclosure final : Visual {
    void Enclose(DrawScope& scope) const override { enclose(scope); }
    std::function<void(DrawScope&)> enclose;
};

/// A black screen of 100 by 100 pixels that shows the world from -5 to 5.
class Drawing : public testing::Test {
protected:
    Drawing() { app.machine.screen->Resize({100, 100}); }

    // Among sprites of equal layer and order, the one shown later lies in front, and several tests
    // rely on that.
    Ref<Sprite> Show(const Picture& picture, Vec2 size, Vec2 position = Vec2(0)) {
        const Ref<Sprite> sprite = app.Spawn<Sprite>();
        sprite->picture = picture;
        sprite->size = size;
        sprite->Owner().SetPosition(position);
        return sprite;
    }

    // Each call takes a new screenshot. The world's y points up and the bitmap's down, so (-1, 1)
    // is read at pixel (40, 40). Both coordinates must stay inside the screen: x = 5 would already
    // be column 100.
    static Pixel At(float x, float y) {
        return Renderer::Current().Screenshot().At(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
    }

    static void Enclose(SceneObject& object, std::function<void(DrawScope&)> enclose) {
        object.AddComponent<Enclosure>()->enclose = std::move(enclose);
    }

    // Lists the owners' names from back to front; names of one letter make the result easy to
    // compare.
    static std::string Order() {
        std::string names;
        for (const DrawItem& item : DrawOrder()) names += item.drawable->Owner().name;
        return names;
    }

    TestApp app;
};

TEST_F(Drawing, ASpriteStandsUprightAndTurnsAndFlips) {
    // The height is given as 0, yet the sprite is found at y 1 and -1, so that side is taken from
    // the picture's shape.
    const Ref<Sprite> sprite = Show(Quartered(), {4, 0});
    EXPECT_EQ(At(-1, 1), red);
    EXPECT_EQ(At(1, -1), white);
    EXPECT_EQ(At(2.5f, 0), black);
    sprite->flipX = true;
    EXPECT_EQ(At(-1, 1), green);
    // The turn is counterclockwise: of the flipped picture, the red upper right comes to the upper
    // left and the blue lower right to the upper right.
    sprite->Owner().SetRotation(90);
    EXPECT_EQ(At(-1, 1), red);
    EXPECT_EQ(At(1, 1), blue);
}

TEST_F(Drawing, PaintCoversAndLightAdds) {
    Show(Plain(blue), {8, 8});
    const Ref<Sprite> sprite = Show(Plain(white), {4, 4});
    sprite->color = {1, 0, 0, 0.5f};
    // Half of red over half of the blue behind it. Added as light, the same half of red leaves the
    // blue at its full 255.
    EXPECT_THAT(At(0, 0), IsAbout(Pixel{128, 0, 128}));
    sprite->additive = true;
    EXPECT_THAT(At(0, 0), IsAbout(Pixel{128, 0, 255}));
    sprite->additive = false;
    sprite->color = {};
    sprite->picture = Plain(red);
    // A third of the colour circle turns red into green.
    sprite->hue = 1.0f / 3;
    EXPECT_THAT(At(0, 0), IsAbout(green));
}

TEST_F(Drawing, TranslucentTrianglesMeetWithoutSeamsAndNeighboursInTheAtlasDoNotBleed) {
    Show(Plain(red), {1, 1}, {5, 5});
    const Ref<Sprite> sprite = Show(Plain(green, 2), {7, 7});
    // At half opacity over black a correct pixel is 128 green. A gap between triangles would show
    // 0, an overlap about 191, and a neighbour in the atlas some red.
    sprite->color.a = 0.5f;
    sprite->mode = Sprite::Mode::Tiled;
    sprite->pixelSize = 0.37f;
    sprite->Owner().SetRotation(17);
    const Bitmap frame = Renderer::Current().Screenshot();
    // This middle square lies wholly inside the sprite even when it is turned by 17 degrees, so no
    // outer edge is tested.
    for (int y = 25; y < 75; ++y) {
        for (int x = 25; x < 75; ++x) ASSERT_THAT(frame.At(x, y), IsAbout(Pixel{0, 128, 0})) << x << ' ' << y;
    }
}

TEST_F(Drawing, AFinePatternShownSmallIsEvenRatherThanNoisy) {
    Bitmap stripes(128, 128, black);
    // The width divides by 4, so this paints every fourth column white. Shown at 13 pixels, about
    // ten columns fall on each, and the even result is a quarter of 255.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = white;
    Show(PictureData::From(stripes), {1.3f, 1.3f});
    for (const float x : {-0.3f, -0.2f, 0.0f, 0.1f, 0.3f}) EXPECT_THAT(At(x, 0), IsAbout(Pixel{64, 64, 64}));
}

TEST_F(Drawing, LayersOrdersGroupsAndCanvasesDecideWhatIsInFront) {
    app.Define(R"(
        <template name="Scene">
          <object name="f"><Sprite layer="Chips" order="-5"/></object>
          <object name="a"><Sprite/></object>
          <object name="b"><Sprite/></object>
          <object name="off" active="false"><Sprite/></object>
          <object name="disabled"><Sprite enabled="false"/></object>
          <object name="d"><SortingGroup order="1"/><Sprite layer="Popup"/>
            <object name="c"><Sprite layer="Background"/></object>
          </object>
          <object name="g"><Sprite layer="Top"/>
            <object name="e"><SortingGroup order="2"/><Sprite/></object>
            <object name="h"><Sprite layer="Background"/></object>
          </object>
        </template>)");
    Enclose(*app.Spawn("Scene")->Find("g"), [](DrawScope& scope) { scope.BeginCanvas({SortingLayer::UI, 0}); });
    // The group on d sorts d and c together at order 1, after a and b, with c's Background behind
    // Popup inside it. The group on e takes it out of g's canvas, to order 2. For f the layer
    // outweighs the order of -5. In the canvas g comes before its child h whatever their layers
    // say. The inactive and the disabled sprite are absent.
    EXPECT_EQ(Order(), "abcdefgh");
}

TEST_F(Drawing, OpacityAndClippingAreInherited) {
    const Ref<SceneObject> outer = SceneObject::Create("Outer");
    Enclose(*outer, [](DrawScope& scope) { scope.Fade(0.5f), scope.ClipTo({{-2, -2}, {2, 2}}); });
    const Ref<Sprite> sprite = Show(Quartered(), {8, 8});
    sprite->Owner().SetParent(outer);
    Enclose(sprite->Owner(), [](DrawScope& scope) { scope.Fade(0.5f), scope.ClipTo({{-4, 0}, {4, 4}}); });
    // The fades multiply to 0.25, and 255 becomes 64. The clips intersect, leaving x from -2 to 2
    // and y from 0 to 2, so the two points below fall outside one clip each.
    EXPECT_THAT(At(-1, 1), IsAbout(Pixel{64, 0, 0}));
    EXPECT_EQ(At(-3, 1), black);
    EXPECT_EQ(At(-1, -1), black);
}

TEST_F(Drawing, ASoftMaskCutsItsLayersAloneAndFadesThemTowardsItsEdges) {
    const Ref<SoftMask> mask = app.Spawn<SoftMask>();
    // The scale doubles both box and fade: the mask reaches y = 2 and begins to fade at 1.
    mask->Owner().SetLocalScale(2);
    mask->box = {{-5, -1}, {5, 1}};
    mask->fade = 0.5f;
    mask->layers = {SortingLayer::Chips};
    const Ref<Sprite> cut = Show(Plain(white), {4, 10}, {-2.5f, 0});
    const Ref<Sprite> spared = Show(Plain(white), {4, 10}, {2.5f, 0});
    cut->sorting.layerID = SortingLayer::Chips;
    spared->sorting.layerID = SortingLayer::Effects;
    for (const Ref<Sprite>& sprite : {cut, spared}) sprite->Owner().SetParent(mask->Owner());

    EXPECT_EQ(At(-2.5f, 0.5f), white);
    EXPECT_EQ(At(-2.5f, -0.95f), white);
    // Each sprite is two triangles, cut at the start of the fade, so that it fades evenly.
    for (const float y : {1.25f, -1.25f, 1.75f, -1.75f}) {
        // At 1.25, for example, 0.75 of the white is left, about 191.
        const float shown = (2 - std::abs(y)) / 1.0f;
        EXPECT_NEAR(At(-2.5f, y).r, 255 * shown, 8) << y;
    }
    EXPECT_EQ(At(-2.5f, 2.5f), black);
    EXPECT_EQ(At(-2.5f, -2.5f), black);
    // It has the same parent but a layer that the mask does not list, so it stays whole.
    EXPECT_EQ(At(2.5f, 2.5f), white);
}

TEST_F(Drawing, AMeshRepeatsItsTilesAndTakesItsFrameFromTheSecondCoordinates) {
    const Ref<Mesh> mesh = app.Spawn<Mesh>();
    mesh->picture = Quartered();
    mesh->framePicture = Plain(green);
    mesh->vertices = {{-4, -4}, {4, -4}, {-4, 4}, {4, 4}, {4, 1}, {1, 4}};
    mesh->triangles = {0, 1, 2, 3, 4, 5};
    // Four repeats span 8 units, so a tile is 2 units wide. The point (-3.5, -3.5) lies a quarter
    // into its tile both ways, in the blue part.
    mesh->uv = {{-2, -2}, {2, -2}, {-2, 2}, {0, 0}, {0, 0}, {0, 0}};
    // A negative first value selects the main picture; the second triangle, with values from 0 up,
    // shows the frame picture.
    mesh->uv2 = {{-1, 0}, {-1, 0}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(At(-3.5f, -3.5f), blue);
    EXPECT_EQ(At(-1.5f, -0.5f), red);
    EXPECT_EQ(At(3.5f, 3.5f), green);
    mesh->scroll = {1, 0};
    app.Run(0.5f);
    // Half a second of scrolling shifts the tiles by half their width, from blue to the white
    // beside it.
    EXPECT_EQ(At(-3.5f, -3.5f), white);
}

TEST_F(Drawing, ABrokenDrawableIsReportedAndTheRestIsDrawn) {
    // The triangle refers to vertices that do not exist. The screenshot below draws one frame,
    // hence one report.
    app.Spawn<Mesh>()->triangles = {0, 1, 2};
    Show(Plain(red), {2, 2});
    EXPECT_EQ(At(0, 0), red);
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be drawn")));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndThenRunsOut) {
    const Ref<Trail> trail = app.Spawn<Trail>();
    trail->width = 1;
    for (float x = -4; x <= 4; ++x) {
        trail->Owner().SetPosition({x, 0});
        app.Frames();
    }
    // The newest part is brightest and older parts are dimmer. With a width of 1 the trail reaches
    // only 0.5 up, so y = 1 stays black.
    EXPECT_GT(At(3, 0).r, At(-2, 0).r);
    EXPECT_GT(At(-2, 0).r, 0);
    EXPECT_EQ(At(3, 1), black);
    app.Run(trail->time + 0.05f);
    EXPECT_EQ(At(3, 0), black);
}

TEST_F(Drawing, ACaptureKeepsTheMomentBlurredAndGreyed) {
    const Ref<Sprite> sprite = Show(Plain(red), {5, 10}, {-2.5f, 0});
    const Picture capture = Picture::CaptureBlurred(0.5f);
    // The source is gone before the capture is first shown, so its pixels must have been taken
    // during the call.
    sprite->Owner().DestroyNow();
    Show(capture, {10, 10});
    // Red weighs 0.299 in brightness, which makes a grey of 76; halfway towards it, red is (255 +
    // 76) / 2 = 166 and the others 38.
    EXPECT_THAT(At(-4, 0), IsAbout(Pixel{166, 38, 38}));
    // Just right of the sprite's former edge at x = 0, blur has spread some red, while x = 4 is
    // too far away for it.
    EXPECT_THAT(At(0.3f, 0).r, testing::AllOf(testing::Gt(20), testing::Lt(100)));
    EXPECT_EQ(At(4, 0), black);
}

TEST_F(Drawing, ManyPicturesAreOneBatchAndStayRightWhenTheAtlasOverflows) {
    for (std::uint8_t i = 0; i < 80; ++i) Show(Plain({i, i, i, 255}, 128), {7, 7});
    Renderer::Current().DrawFrame();
    EXPECT_EQ(Renderer::Current().Batches(), 1);

    app.Restart();
    Show(Plain(green), {1, 1}, {-3, 0});
    // The sprite is a pixel wide but 400 high, as high as its pictures. Together they hold 17.6
    // million pixels, and each has its own shade, so a stale one would show.
    const Ref<Sprite> changing = Show({}, {0.1f, 40});
    for (std::uint8_t i = 0; i < 110; ++i) {
        changing->picture = Plain({i, 0, 0, 255}, 400);
        ASSERT_EQ(At(-3, 0), green);
        ASSERT_EQ(At(-0.05f, 0).r, i);
    }
}

TEST_F(Drawing, APictureThatGrowsAndShrinksIsRenderedOnce) {
    int renders = 0;
    auto data = std::make_shared<PictureData>();
    data->size = Vec2(64);
    data->render = [&] {
        ++renders;
        return Bitmap(64, 64, red);
    };
    const Ref<Sprite> sprite = Show(Picture(data), {1, 1});
    // The sides run from 5 to 100 pixels, both below and above the bitmap's 64, in no steady
    // order.
    for (const float side : {1.0f, 2.5f, 10.0f, 0.5f, 4.0f}) {
        sprite->size = Vec2(side);
        EXPECT_THAT(At(0, 0), IsAbout(red)) << side;
    }
    EXPECT_EQ(renders, 1);
}

TEST_F(Drawing, TheAreaDrawnCountsOnlyWhatIsOnTheScreen) {
    Show(Plain(green), {4, 4}, {-5, 0});   // half of it off the left edge
    Show(Plain(green), {4, 4}, {-5, -5});  // three quarters off, past a corner
    Show(Plain(green), {4, 4}, {20, 20});  // far away
    Renderer::Current().DrawFrame();
    // The unit is one whole screen. A sprite covers 40 by 40 pixels, so half of it is 800 of 10000
    // and a quarter is 400.
    EXPECT_NEAR(Renderer::Current().Screens(), 0.08 + 0.04, 1e-4);
}

TEST_F(Drawing, WhatASolidBoardHidesIsLeftOutAndTheRestLooksTheSame) {
    Bitmap gradient(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90, 255};
    Show(PictureData::From(gradient), {9.4f, 9.4f}, {0.2f, -0.1f});
    // Kept from before the cells exist, as the reference for what must still show around them.
    const Bitmap alone = Renderer::Current().Screenshot();

    // Sixteen cells tile the middle of the screen, from -4 to 4.
    const Picture cell = Plain(green);
    std::vector<Ref<Sprite>> cells;
    for (int i = 0; i < 16; ++i) cells.push_back(Show(cell, {2, 2}, {-3.0f + 2 * (i % 4), -3.0f + 2 * (i / 4)}));
    const Bitmap covered = Renderer::Current().Screenshot();
    // The backdrop alone is 0.8836 of a screen. The cells hide 0.64 of it and add the same 0.64
    // themselves.
    EXPECT_NEAR(Renderer::Current().Screens(), 0.8836, 0.01);  // the backdrop's bands and the cells
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 10 && x < 90 && y >= 10 && y < 90;
            const Pixel wanted = inside ? green : alone.At(x, y);
            ASSERT_THAT(covered.At(x, y), IsAbout(wanted)) << x << ", " << y;
        }
    }

    // Cells that leave a gap, however thin, or that show what lies under them, hide nothing.
    cells[1]->size = {1.997f, 2};
    Renderer::Current().DrawFrame();
    // The whole backdrop counts again beside the cells: 0.8836 + 0.64, less a sliver.
    EXPECT_NEAR(Renderer::Current().Screens(), 1.5230, 0.001);
    cells[1]->size = Vec2(2);
    cells[5]->color.a = 0.5f;
    Renderer::Current().DrawFrame();
    EXPECT_NEAR(Renderer::Current().Screens(), 1.5236, 0.01);
    cells[5]->Owner().DestroyNow();
    Renderer::Current().DrawFrame();
    // Without the cell, 0.04 less is drawn, and the backdrop still counts in full because of the
    // hole.
    EXPECT_NEAR(Renderer::Current().Screens(), 1.4836, 0.01);
}

TEST_F(Drawing, ALargeRingIsSentAsItsVisibleBandAndLooksAsIfWhole) {
    Bitmap ring(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float r = Distance(Vec2(x + 0.5f, y + 0.5f), Vec2(32)) / 32;
            // The light peaks at a radius of 0.8 and falls to 0 at 0.6 and 1, so 0.7 gives about
            // half. The middle and the corners stay empty and need not be drawn.
            const auto light = static_cast<std::uint8_t>(r < 0.6f || r > 1 ? 0 : 255 * (1 - std::abs(r - 0.8f) * 5));
            ring.At(x, y) = {light, light, light, light};
        }
    }
    const Picture picture = PictureData::From(ring);
    Show(Plain(blue), {10, 10});
    const auto look = [](Drawable& drawable) {
        drawable.color = {1, 0.8f, 0.4f, 0.9f};
        drawable.additive = true;
        drawable.Owner().SetRotation(30);
        drawable.Owner().SetPosition({0.3f, -0.2f});
    };
    const Ref<Sprite> sprite = Show(picture, {8, 8});
    look(*sprite);
    const Bitmap trimmed = Renderer::Current().Screenshot();
    // Read now, because the mesh's screenshot below replaces the count.
    const double trimmedScreens = Renderer::Current().Screens();
    sprite->Owner().DestroyNow();

    // The same square as four triangles is drawn whole.
    const Ref<Mesh> mesh = app.Spawn<Mesh>();
    mesh->picture = picture;
    mesh->vertices = {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}, {0, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
    mesh->triangles = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    look(*mesh);
    const Bitmap whole = Renderer::Current().Screenshot();
    // The blue background counts fully in both frames, so the difference comes from the ring
    // alone.
    EXPECT_LT(trimmedScreens, Renderer::Current().Screens() - 0.15);
    EXPECT_GT(Renderer::Current().Screens(), 1.5);  // the background and the ring's whole square

    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        const Pixel a = whole.pixels[i];
        const Pixel b = trimmed.pixels[i];
        const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        // No channel may differ by more than one step, and the limit below allows fewer than 20
        // such pixels in 10000.
        ASSERT_LE(most, 1) << i;
        differing += most > 0;
    }
    EXPECT_LT(differing, 20);
}

TEST_F(Drawing, PicturesComeByNameOrFromBytes) {
    const Picture plate = Picture::Named("kit/plate");
    EXPECT_GT(plate.Border().left, 0);
    EXPECT_EQ(Picture::Decode(*Platform::Current().files->Read("pictures/kit/plate.png")).Size(), plate.Size());
    EXPECT_FALSE(Picture::Decode("not an image"));
    EXPECT_FALSE(Picture::Decode(""));
    const auto build = [&] {
        // The misspelt picture stands on the second line, and the message must give both that line
        // and the name.
        app.Define("<template name='Wrong'>\n<Sprite picture='kit/plat'/></template>");
        app.Spawn("Wrong");
    };
    EXPECT_THAT(build, testing::ThrowsMessage<std::exception>(testing::ContainsRegex("test.xml:2.*kit/plat")));
}

TEST_F(Drawing, TheLastCameraShowsAndPicksUntilItIsGone) {
    app.machine.screen->Resize({100, 200});
    const Ref<Camera> first = app.Spawn<Camera>();
    const Ref<Camera> second = app.Spawn<Camera>();
    second->Owner().SetPosition({10, 0});
    second->orthographicSize = 2;
    // A half height of 2 on 200 pixels makes 50 pixels to a unit, so the view spans x from 9 to
    // 11. Screen points count up from the bottom left, unlike bitmap rows.
    EXPECT_EQ(Camera::Main()->ScreenToWorld({100, 0}), Vec2(11, -2));
    EXPECT_EQ(Camera::Main()->WorldToScreen({9, 1}), Vec2(0, 150));
    second->Owner().DestroyNow();
    EXPECT_EQ(Camera::Main(), first);

    const Ref<BoxCollider> left = app.Spawn<BoxCollider>();
    const Ref<BoxCollider> right = app.Spawn<BoxCollider>();
    right->Owner().SetPosition({1, 0});
    right->Owner().SetLocalScale(2);
    // This point lies in both boxes and the left one is picked; at y = 0.9 only the doubled right
    // box still reaches.
    EXPECT_EQ(BoxCollider::Pick({0.4f, 0}), &left->Owner());
    EXPECT_EQ(BoxCollider::Pick({0.4f, 0.9f}), &right->Owner());
    // A scale of 0 leaves no area to hit and cannot be inverted, and the pick must then find
    // nothing.
    right->Owner().SetLocalScale(0);
    EXPECT_FALSE(BoxCollider::Pick({1, 0}));
}

TEST(Geometry, SlicesKeepTheirBordersAndAHoleIsLeftOut) {
    const auto picture = std::make_shared<PictureData>();
    picture->size = {40, 20};
    picture->border = {.left = 10, .right = 5};
    const auto cuts = [&](float width) {
        Geometry geometry;
        geometry.Use(Picture(picture));
        geometry.AddSliced({{0, 0}, {width, 8}}, {}, 2);
        std::set<float> xs;
        for (const Vertex& vertex : geometry.vertices) xs.insert(vertex.position.x);
        return xs;
    };
    // At a pixel size of 2 the borders take 20 and 10 units. A width of 15 cannot hold these 30,
    // so they shrink by half to 10 and 5, and the middle vanishes.
    EXPECT_THAT(cuts(100), testing::ElementsAre(0, 20, 90, 100));
    EXPECT_THAT(cuts(15), testing::ElementsAre(0, 10, 15));

    const auto areaAround = [](const Box& hole) {
        Geometry geometry;
        geometry.AddHoled({{0, 0}, {10, 10}}, {}, hole);
        float area = 0;
        // Each three vertices form a triangle, so the count must be a multiple of 3 for the loop
        // to meet the end. The areas are signed, so triangles wound the other way would be
        // subtracted.
        for (auto v = geometry.vertices.begin(); v != geometry.vertices.end(); v += 3) {
            area += Affine{v[1].position - v->position, v[2].position - v->position}.Determinant() / 2;
        }
        return area;
    };
    EXPECT_EQ(areaAround({{2, 2}, {4, 5}}), 94);
    // Only the part of the hole inside the square counts: 2 by 5 is cut from 100. A hole beyond
    // the square removes nothing, and one that covers it leaves nothing.
    EXPECT_EQ(areaAround({{8, -5}, {20, 5}}), 90);
    EXPECT_EQ(areaAround({{20, 20}, {30, 30}}), 100);
    EXPECT_EQ(areaAround({{-1, -1}, {30, 30}}), 0);
}

}  // namespace
