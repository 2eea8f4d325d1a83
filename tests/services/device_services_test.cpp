/*
 * Covers the rating prompt and the local notifications. For the prompt, RatingScreen builds a map
 * page and two popups beside a ServiceAssistant; a test sets the level reached, the stored
 * preferences and the time played, opens a page and reads from the assistant whether it asked.
 * Notifications are judged by the lines in the debug console, first while the true time is unknown
 * and then after a simulated time server has answered.
 */
#include <gmock/gmock.h>

#include "engine/prefs/prefs.h"
#include "services/device/notifications.h"
#include "services/device/service_assistant.h"
#include "services/time/true_time.h"
#include "shell/profile/current_user.h"
#include "support/debug_console.h"
#include "support/sntp_responder.h"
#include "support/ui_screen.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A map and two popups, one of which is replaced before it settles.
struct RatingScreen : UiScreen {
    RatingScreen()
        : UiScreen(R"(
            <UIAssistant><pages>
              <page name="Map" default_page="true" panels="Map"/>
              <page name="Gift" panels="Gift" tags="POPUP"/>
              <page name="Wheel" panels="Wheel" tags="POPUP"/>
            </pages></UIAssistant>
            <ServiceAssistant/>
            <object name="Map" template="KitPanel"/>
            <object name="Gift" template="KitPopup"><BasePopup/></object>
            <object name="Wheel" template="KitPopup"><BasePopup/></object>)") {
        CurrentUser::SetMain(Pin<CurrentUser>::Make());
        Frames(1);
    }

    // Records a score for each level below the given one: for 12 that is levels 1 to 11, which
    // makes 12 the level reached.
    static void ReachLevel(int level) {
        for (int won = 1; won < level; ++won)
            CurrentUser::main->UpdateLevelStatistic(won,
                                                    [](User::LevelStatistic& statistic) { statistic.bestScore = 1; });
    }

    // Opens the page, gives it three seconds to settle and reads the assistant's flag. Nothing
    // here clears that flag, so once it is set later calls on the same screen return true as well;
    // cases that expect false have to come first.
    bool Asks(const std::string& page) {
        UIAssistant::main->ShowPage(page);
        Run(3);
        return ServiceAssistant::main->rate_it_showen;
    }
};

TEST(RatingPrompt, AsksAPlayerWhoHasComeSomeWayOnceARun) {
    RatingScreen screen;
    RatingScreen::ReachLevel(12);
    EXPECT_FALSE(screen.Asks("Gift"));  // the game has only just started
    screen.Run(20);
    // By now enough time has been played, but the map is not tagged POPUP; the Wheel page is, and
    // so it brings the prompt.
    EXPECT_FALSE(screen.Asks("Map"));
    EXPECT_TRUE(screen.Asks("Wheel"));
}

TEST(RatingPrompt, LeavesAlonePlayersBelowTheTenthLevelAndThoseWhoRated) {
    // Level 9 is too low, and at level 12 the key "rateit.rated" silences the prompt. "Rated" is a
    // different key, so the last case must ask, which shows that the others are held back by what
    // they set.
    for (const auto& [level, rated] : {std::pair{9, ""}, {12, "rateit.rated"}, {12, "Rated"}}) {
        // Each case gets its own screen, so that neither the flag nor a stored key carries over to
        // the next.
        RatingScreen screen;
        if (*rated) Prefs::SetInt(rated, 1);
        RatingScreen::ReachLevel(level);
        screen.Run(20);
        screen.Asks("Gift");
        EXPECT_EQ(ServiceAssistant::main->rate_it_showen, std::string(rated) == "Rated") << level << rated;
    }
}

TEST(RatingPrompt, WaitsForTheTimeThePlayerPutItOffTo) {
    // The postponement is stored as text holding a tick count, here of a moment the given hours
    // from now.
    const auto inHours = [](int hours) {
        return std::to_string((DateTime::Now() + TimeSpan::FromHours(hours)).Ticks());
    };
    // A time 24 hours ahead holds the prompt back and one an hour ago lets it through. The text
    // that cannot be read as a time must not silence it either.
    for (const auto& [hours, asks] : {std::pair{24, false}, {-1, true}, {0, true}}) {
        RatingScreen screen;
        // No hours: a text that is no time at all.
        Prefs::SetString("rateit.next_show", hours == 0 ? "next week" : inHours(hours));
        RatingScreen::ReachLevel(12);
        screen.Run(20);
        EXPECT_EQ(screen.Asks("Gift"), asks) << hours;
    }
}

TEST(RatingPrompt, AsksNothingOfAPopupThatWasReplacedBeforeItSettled) {
    RatingScreen screen;
    RatingScreen::ReachLevel(12);
    screen.Run(20);
    UIAssistant::main->ShowPage("Gift");
    // No frame passes between the two calls, so the popup is replaced before it can settle; the
    // three seconds that follow would be long enough for a prompt.
    UIAssistant::main->ShowPage("Map");
    screen.Run(3);
    EXPECT_FALSE(ServiceAssistant::main->rate_it_showen);
}

TEST(Notifications, ScheduleOnlyWhatIsStillToComeOnAKnownClock) {
    TestApp game(DebugBuild());
    game.Spawn("DebugConsole");
    const DateTime now = DateTime(2027, 3, 10, 12);

    // Lies two hours ahead, yet is not scheduled: until the true time is known there is nothing
    // dependable to compare it with.
    Notifications::ScheduleNotificationUTC("Early", now + TimeSpan::FromHours(2), "title", "message");
    EXPECT_TRUE(ConsoleLines().empty());

    // SNTP counts seconds from 1900. Taking the 2208988800 seconds up to 1970 from 4013668800
    // leaves 1804680000, which is noon on 10 March 2027, the same moment as now. The answer is in
    // place before TrueTime is spawned and asks.
    static_cast<HeadlessNetwork&>(*game.machine.network).answer = [](const std::string&) {
        return SntpResponder::Reply(4'013'668'800);
    };
    game.Spawn<TrueTime>();
    ASSERT_TRUE(game.RunUntil(TrueTime::IsKnown, 1));
    Notifications::ScheduleNotification("Past", now - TimeSpan::FromHours(1), "title", "message");
    Notifications::ScheduleNotification("Later", now + TimeSpan::FromHours(2), "title", "message");
    EXPECT_THAT(ConsoleLines(), Not(Contains(HasSubstr("N@Past"))));
    EXPECT_THAT(ConsoleLines(), Contains("N@Later: (03/10/2027 14:00:00)\n\ttitle\n\tmessage"));
    // Cancelling goes by the same identifier that the notification was scheduled under.
    Notifications::CancelNotification("Later");
    EXPECT_THAT(ConsoleLines(), Contains("N@Later: REMOVED"));
}

}  // namespace
