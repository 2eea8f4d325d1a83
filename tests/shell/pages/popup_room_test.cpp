/*
 * Checks how a popup is fitted into the free part of the screen, first as plain arithmetic and
 * then on a laid-out canvas. The first test hands boxes to PopupRoom::Into and reads back a scale
 * and a shift. The others open popups through their CPanel, run the screen so that the layout can
 * react, and then measure edges and opacity. Canvas units count from the middle, so the tablet
 * reaches from -1024 to 1024 and its counters end at 1024 - 400 = 624.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "shell/pages/panel.h"
#include "shell/pages/popup_room.h"
#include "support/ui_screen.h"

namespace {

// A tablet's canvas is 1536 x 2048 units; its counters take the top 400.
constexpr const char* tablet = R"(
    <object name="Bar"><Rect anchor="fill-top" pivot="0.5 1" size="0 400"/><Image color="#ffffff"/><KeepInSight/></object>
    <object name="Tall" template="KitPopup"><BasePopup/><object name="Layout"><Rect size="1320 1700"/></object></object>
    <object name="Short" template="KitPopup"><BasePopup/><object name="Layout"><Rect size="1000 600"/></object></object>
)";

/// On the canvas, in units from its middle.
Box EdgesOf(const UiScreen& screen, const std::string& popup, const std::string& part) {
    // Both corners go from world space into the canvas's own, which makes them comparable with
    // numbers such as 624.
    const Box box = Rect::Of(*screen[popup].Find(part)).WorldBox();
    return {screen.canvas->World().LocalPoint(box.min), screen.canvas->World().LocalPoint(box.max)};
}

float OpacityOf(const UiScreen& screen, const std::string& popup) {
    // A layout without a CanvasGroup has nothing to fade it, so it counts as fully opaque.
    const auto fade = screen[popup].Find("Layout")->GetComponent<CanvasGroup>();
    return fade ? fade->opacity : 1;
}

}  // namespace

TEST(PopupRoom, MovesAsLittleAsItCanAndShrinksOnlyWhatWouldNotFit) {
    // The top and foot are the tablet's free space less a margin of 24: 624 - 24 = 600 and -1024 +
    // 24 = -1000.
    const Box room{Vec2(-700, -1000), Vec2(700, 600)};
    const struct {
        Box bounds;
        Vec2 position;
        float scale;
        float shift;
    } cases[] = {
        {{Vec2(-500, -300), Vec2(500, 300)}, Vec2(0), 1, 0},                  // fits where it stands
        {{Vec2(-500, -300), Vec2(500, 450)}, Vec2(0, 200), 1, -50},           // its crest would cover the counters
        {{Vec2(-500, -300), Vec2(500, 300)}, Vec2(0, -900), 1, 200},          // would leave the screen at the foot
        {{Vec2(-660, -900), Vec2(660, 900)}, Vec2(0), 1600.0f / 1800, -200},  // too tall: shrunk into the room
        {{Vec2(-1400, -100), Vec2(1400, 100)}, Vec2(0), 0.5f, 0},             // too wide
    };
    // In the second case the top stands at 200 + 450 = 650, 50 above the room. In the fourth, 1800
    // units shrink to the room's 1600, which then fits only around the room's middle, (600 - 1000)
    // / 2 = -200.
    for (const auto& [bounds, position, scale, shift] : cases) {
        const PopupRoom::Fit fit = PopupRoom::Into(room, bounds, position);
        EXPECT_NEAR(fit.scale, scale, 1e-4f);
        EXPECT_NEAR(fit.shift.y, shift, 0.01f);
        EXPECT_EQ(fit.shift.x, 0);
    }
}

TEST(PopupRoom, KeepsAPopupWithItsCrestBelowTheCountersAndStepsItBackUnderAnother) {
    UiScreen screen(tablet, {768, 1024});
    screen.Get<CPanel>("Tall").SetVisible(true);
    screen.Run(1);
    const Box crest = EdgesOf(screen, "Tall", "Layout/Crest");
    const Box plate = EdgesOf(screen, "Tall", "Layout/Plate");
    // The last unit on each side is slack for rounding.
    EXPECT_LE(crest.max.y, 624 - 24 + 1);
    EXPECT_GE(plate.min.y, -1024 + 24 - 1);
    // The layout alone is 1700 tall and the room 1600, so it has to shrink.
    EXPECT_LT(screen["Tall"].Find("Layout")->LocalScale().x, 1);
    EXPECT_EQ(OpacityOf(screen, "Tall"), 1);

    screen.Get<CPanel>("Short").SetVisible(true);
    screen.Run(1);
    EXPECT_EQ(OpacityOf(screen, "Tall"), 0);
    EXPECT_EQ(OpacityOf(screen, "Short"), 1);
    EXPECT_EQ(screen["Short"].Find("Layout")->LocalScale().x, 1);

    screen.Get<CPanel>("Short").SetVisible(false);
    screen.Run(1);
    EXPECT_EQ(OpacityOf(screen, "Tall"), 1);
}

TEST(PopupRoom, LetsANameThatOnePopupKeepsInSightStepAwayUnderAnyOther) {
    UiScreen screen(R"(
        <object name="Name" position="0 300"><Rect size="900 130"/><Image color="#ffffff"/><KeepInSight only="Short"/></object>
        <object name="Tall" template="KitPopup"><BasePopup/><object name="Layout"><Rect size="1320 1700"/></object></object>
        <object name="Short" template="KitPopup"><BasePopup/><object name="Layout"><Rect size="1000 400"/></object></object>
    )",
                    {768, 1024});
    const auto opacity = [&] {
        const auto fade = screen["Name"].GetComponent<CanvasGroup>();
        return fade ? fade->opacity : 1;
    };
    screen.Get<CPanel>("Short").SetVisible(true);
    screen.Run(1);
    EXPECT_EQ(opacity(), 1);
    // The name is 130 tall around 300, so its lower edge is at 235 and the crest has to stay 24
    // below that.
    EXPECT_LE(EdgesOf(screen, "Short", "Layout/Crest").max.y, 300 - 65 - 24 + 1);

    screen.Get<CPanel>("Short").SetVisible(false);
    screen.Get<CPanel>("Tall").SetVisible(true);
    screen.Run(1);
    EXPECT_EQ(opacity(), 0);

    screen.Get<CPanel>("Tall").SetVisible(false);
    screen.Run(1);
    EXPECT_EQ(opacity(), 1);
}
