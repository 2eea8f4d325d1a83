/*
 * Drives pages, panels, popups and a few input and screen helpers, mostly on a screen with three
 * pages. UIAssistant decides which panels a page shows, each CPanel plays its own way in and out,
 * and the shared counter CPanel::uiAnimation tells how many of these are still running. Showing
 * and hiding take time, so a panel stays active until its closing clip has ended; the tests run
 * frames between a request and the check of its result, or ask for the change at once. The later
 * tests build smaller screens of their own for the back key, touches, the hole in a shade and the
 * scale on long screens.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/draw/renderer.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "shell/pages/hole_rect_image.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/profile_assistant.h"
#include "support/ui_screen.h"

namespace {

// Home shares the Banner with no other page, while Map ignores the Banner and so leaves it as it
// finds it. Store stops the time. The blurred popup belongs to no page and is shown by name.
struct Pages : UiScreen {
    Pages()
        : UiScreen(R"(
            <UIAssistant><pages>
              <page name="Home" default_page="true" panels="Home, Banner" tags=" calm , Lobby"/>
              <page name="Map" panels="Map" ignoring_panels="Banner"/>
              <page name="Store" panels="Store" timeScale="0"/>
            </pages></UIAssistant>
            <object name="Home" template="KitPanel"><Image color="#ff0000"/></object>
            <object name="Map" template="KitPanel"/>
            <object name="Banner" template="KitPanel"/>
            <object name="Store" template="KitPopup"><BasePopup/></object>
            <object name="Blurred" template="KitBlurPopup">
              <BaseBlurBackgroundPopup blurBackground="Blur" show="Show"/>
            </object>)"),
          ui(*UIAssistant::main) {}

    // Lists the active panels in the assistant's order, separated by spaces. A panel that is still
    // closing is included.
    std::string Showing() const {
        std::string names;
        for (const auto& panel : ui.panels)
            if (panel->Owner().ActiveSelf()) names += (names.empty() ? "" : " ") + panel->Owner().name;
        return names;
    }

    // Bound after the base class has built the markup, because the assistant exists only from then
    // on.
    UIAssistant& ui;
};

}  // namespace

TEST(UIAssistant, ShowsAPagesPanelsAndLeavesIgnoredAndFrozenOnes) {
    Pages screen;
    EXPECT_EQ(screen.Showing(), "Home Banner");
    // The tag is written as " calm " in the markup, so spaces around it and the case of its
    // letters must not matter.
    EXPECT_TRUE(screen.ui.GetCurrentPage()->HasTag("Calm"));

    int announced = 0;
    UIAssistant::onShowPage->Add([&](const UIAssistant::Page&) { ++announced; });
    // Only the first call changes the page. Asking for the current page again, or for an unknown
    // one, announces nothing.
    for (const char* name : {"Map", "Map", "Nowhere"}) screen.ui.ShowPage(name);
    EXPECT_EQ(screen.Showing(), "Map Banner");
    EXPECT_EQ(announced, 1);

    // Store does not list Map, so only the freeze keeps Map on screen, while the Banner goes.
    screen.ui.FreezPanel("Map");
    screen.ui.ShowPage("Store");
    EXPECT_EQ(screen.Showing(), "Map Store");
    screen.ui.HideAll(true);
    screen.ui.SetPanelVisible("Map", true);
    EXPECT_FALSE(screen.Get<CPanel>("Map").freez);
}

TEST(UIAssistant, GoesBackThroughAtMostAHundredPages) {
    Pages screen;
    // The names alternate so that each of the 120 calls is a real change of page. The history
    // still stops at 100 entries.
    for (int i = 0; i < 120; ++i) screen.ui.ShowPage(i % 2 ? "Store" : "Map", true);
    EXPECT_EQ(screen.ui.history.size(), 100u);

    screen.ui.CleanHistory();
    for (const char* name : {"Map", "Home", "Store"}) screen.ui.ShowPage(name);
    // Going back from Store gives Home and then Map. The third step finds nothing earlier and
    // stays on Map, so the pages from before the cleaning are forgotten.
    for (const char* expected : {"Home", "Map", "Map"}) {
        screen.ui.ShowPreviousPage();
        EXPECT_EQ(screen.ui.GetCurrentPage()->name, expected);
    }
}

TEST(UIAssistant, HasTheProfileSavedAtEachPageChange) {
    Pages screen;
    screen.Spawn<ProfileAssistant>();
    // Deleted after the assistant has been spawned, so that the key can only come back through the
    // page change.
    Prefs::Delete("currentUser");
    screen.ui.ShowPage("Map");
    EXPECT_TRUE(Prefs::Has("currentUser"));
}

TEST(BasePopup, SpringsInWhileTimeStandsAndClosesOnceOnTheBackKey) {
    Pages screen;
    screen.ui.ShowPage("Map");
    screen.ui.ShowPage("Store");
    // One animation is running now. It must end within half a second although the page holds the
    // time scale at 0, so it cannot depend on scaled time.
    EXPECT_EQ(*CPanel::uiAnimation, 1);
    screen.Run(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(*CPanel::uiAnimation, 0);

    // The second press comes while the popup is still closing and must not start another close.
    // The popup stays active until its clip ends, and only then is Map alone on screen.
    screen.Back();
    screen.Back();
    EXPECT_EQ(screen.Showing(), "Map Store");
    screen.Run(0.5f);
    EXPECT_EQ(screen.Showing(), "Map");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(CPanel, EndsAsLastAskedWithItsCountGivenBack) {
    // A letter a frame: show, hide, the same at once, x to deactivate it, and "." to let its clip end.
    const std::pair<std::string, bool> cases[] = {
        {"S", true},   {"sx", false},   {"s.hx", false}, {"s.hs", true},  {"s.hS", true},
        {"sh", false}, {"s.hH", false}, {"sH", false},   {"shshs", true},
    };
    // For example, "s.hx" shows the popup, lets its clip end, starts to hide it and deactivates it
    // in the middle of that. It must end hidden.
    for (const auto& [steps, endsVisible] : cases) {
        Pages screen;
        CPanel& panel = screen.Get<CPanel>("Store");
        for (const char step : steps) {
            if (step == 'x') panel.Owner().SetActive(false);
            if (step == 's' || step == 'S') panel.SetVisible(true, step == 'S');
            if (step == 'h' || step == 'H') panel.SetVisible(false, step == 'H');
            // A full stop lasts 60 frames, any other letter one, so a letter that follows directly
            // interrupts the clip before it.
            screen.Frames(step == '.' ? 60 : 1);
        }
        screen.Run(1);
        EXPECT_EQ(panel.Owner().ActiveSelf(), endsVisible) << steps;
        // Each animation that was counted must be given back, even when it was interrupted or its
        // object deactivated.
        EXPECT_EQ(*CPanel::uiAnimation, 0) << steps;
        if (!endsVisible) continue;
        // A hide that was broken off must not leave the popup half transparent or its button dead.
        EXPECT_EQ(screen.Get<CanvasGroup>("Store").opacity, 1) << steps;
        EXPECT_TRUE(Button::Below(panel.Owner(), "Close").IsInteractable()) << steps;
    }
}

TEST(CPanel, IsNotKeptOnScreenByRepeatedHides) {
    Pages screen;
    screen.ui.SetPanelVisible("Store", true, true);
    // One request to hide per frame, without a pause. If each of them started the clip afresh, it
    // would never reach its end.
    for (int frame = 0; frame < 20; ++frame, screen.Frames()) screen.ui.SetPanelVisible("Store", false);
    EXPECT_FALSE(screen["Store"].ActiveSelf());
}

TEST(BaseBlurBackgroundPopup, ShowsAGreyedPictureOfTheScreenWithoutItself) {
    Pages screen;
    // The second round shows that the picture is taken anew and does not contain the popup from
    // the round before.
    for (int round = 0; round < 2; ++round) {
        screen.ui.SetPanelVisible("Blurred", true);
        screen.Run(1);
        // Layout and dimmer would cover the blurred picture, so they are off while the pixel is
        // read and back on before the popup closes.
        for (const char* part : {"Layout", "Dimmer"}) screen["Blurred"].Find(part)->SetActive(false);
        const Pixel middle = Renderer::Current().Screenshot().At(270, 480);
        // The screen behind is pure red. In the picture, red drops from 255 to about 166 and green
        // rises from 0 to about 38, so part of the colour has turned grey.
        EXPECT_NEAR(middle.r, 166, 16);
        EXPECT_NEAR(middle.g, 38, 16);
        for (const char* part : {"Layout", "Dimmer"}) screen["Blurred"].Find(part)->SetActive(true);

        screen.ui.SetPanelVisible("Blurred", false);
        screen.Run(1);
    }
}

TEST(BaseBlurBackgroundPopup, StaysHiddenWhenClosedBeforeItsPictureIsTaken) {
    Pages screen;
    // No frame runs between showing and hiding, so a picture that arrives later must not bring the
    // popup back.
    screen.ui.SetPanelVisible("Blurred", true);
    screen.ui.SetPanelVisible("Blurred", false);
    screen.Run(1);
    EXPECT_FALSE(screen["Blurred"].ActiveSelf());
}

TEST(AndroidBackButton, AllAnswerButThoseThatYieldToACover) {
    UiScreen screen(R"(<object name="A"><Rect size="100"/><Button/><AndroidBackButton/></object>
                       <object name="B" template="KitCloseButton"/>
                       <object name="C" template="KitCloseButton"/>)");
    std::string clicked;
    for (const char* name : {"A", "B", "C"}) screen.Get<Button>(name).onClick.Add([&, name] { clicked += name; });
    screen.Back();
    // One press reaches both A and C. B has the same template as C but lies beneath it, so it
    // yields.
    EXPECT_EQ(clicked, "AC");
}

TEST(TouchMask, HandsThePressToTheLowestElement) {
    UiScreen screen(R"(<object name="Low"><Rect size="400"/><Slider/></object>
                       <object name="Between"><Rect size="400"/><HitArea/></object>
                       <object name="Mask"><Rect anchor="fill"/><TouchMask/></object>)");
    // The slider is 400 wide and centred, from -200 to 200. A tap at 100 is 300 along it, which
    // gives 0.75. The element in between would otherwise take the press.
    screen.Tap({100, 0});
    EXPECT_NEAR(screen.Get<Slider>("Low").Value(), 0.75f, 0.01f);
}

TEST(HoleRectImage, ClosesInOnItsTarget) {
    UiScreen screen(R"(<object name="Target" position="384 0"><Rect size="200 100"/><Image color="#ff0000"/></object>
        <object name="Shade"><Rect anchor="fill"/><Image color="#0000ff"/><HoleRectImage target="../Target"/></object>)");
    const HoleRectImage& shade = screen.Get<HoleRectImage>("Shade");
    // The hole starts large enough to hold the corner of the canvas, so nothing is shaded at
    // first.
    EXPECT_TRUE(shade.Hole().Contains({-768, 1365}));

    screen.Run(5);
    EXPECT_LT(Distance(shade.Hole().Size(), {200, 100}), 0.1f);
    const Bitmap shot = Renderer::Current().Screenshot();
    // The canvas is 1536 wide on 540 pixels, so the target's x of 384 lies 135 pixels right of the
    // middle, at 405. Its half height of 50 is about 18 pixels, which puts row 480 inside the hole
    // and row 450 in the shade.
    EXPECT_EQ(shot.At(405, 480), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(405, 450), (Pixel{0, 0, 255, 255}));
}

TEST(ScreenFit, ShrinksOnLongScreens) {
    // The dynamic scale is the width over the height, relative to 9:16 and at most 1: 1080 / 2340
    // is 0.4615, and divided by 0.5625 that gives 0.82. The stepped scale has the single value
    // 0.85 for both long screens. The tablet is wider than 9:16 and keeps its size.
    const struct {
        PixelSize size;
        float dynamic;
        float stepped;
    } cases[] = {
        {{1080, 2340}, 0.82f, 0.85f}, {{1080, 2160}, 0.889f, 0.85f}, {{1080, 1920}, 1, 1}, {{768, 1024}, 1, 1}};
    for (const auto& [size, dynamic, stepped] : cases) {
        UiScreen screen(R"(<object name="A"><DynamicScaleUI/></object><object name="B"><ScaleUI/></object>)", size);
        EXPECT_NEAR(screen["A"].LocalScale().x, dynamic, 0.002f);
        EXPECT_EQ(screen["B"].LocalScale().x, stepped);
    }
}
