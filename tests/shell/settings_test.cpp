/*
 * Checks the counting of visits and the debug panel, each in an app of its own. The SessionRecoder
 * tests set a stored stamp or move the simulated clock and read the verdict. The DebugPanel tests
 * press the panel's real buttons and read the labels or callbacks that result, once in a debug
 * build and once in a release build.
 */
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/debug/debug_panel.h"
#include "shell/settings/session_recoder.h"
#include "support/test_app.h"

namespace {

// Gives the moment as Unix seconds in text, the form in which the stamp is stored. Negative hours
// lie in the future.
std::string HoursAgo(double hours) {
    return std::to_string(DateTime::UtcNow().UnixSeconds() - static_cast<std::int64_t>(hours * 3600));
}

// Takes only labels that are active in the tree, so a line that is folded away is left out.
std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& label : FindObjectsOfType<Label>())
        if (label->Owner().ActiveInTree() && label->Owner().name == "DebugLine") lines.push_back(label->text);
    return lines;
}

}  // namespace

TEST(SessionRecoder, CountsAMapEntryAsTheFirstOnceADayHasPassed) {
    TestApp app;
    // A stamp that is empty or no number counts as no visit at all. One from the future, as after
    // the clock was set back, does not make a new day.
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"soon", true}, {HoursAgo(23), false}, {HoursAgo(25), true}, {HoursAgo(-5), false}};
    for (const auto& [stamp, isFirst] : cases) {
        Prefs::SetString("mainSceneSessionDate", stamp);
        EXPECT_EQ(SessionRecoder::IsFirstEnterMainSceneOnToday(), isFirst) << stamp;
    }
    SessionRecoder::RecordMainScene();
    EXPECT_FALSE(SessionRecoder::IsFirstEnterMainSceneOnToday());
}

TEST(SessionRecoder, CountsASittingAfterFiveMinutesAway) {
    TestApp app;
    SessionRecoder& recoder = *app.Spawn<SessionRecoder>();
    EXPECT_EQ(recoder.SessionCount, 0);
    // The count carries over from one turn to the next: 299 seconds leave it at 0, and 301 raise
    // it to 1.
    for (const auto& [away, count] : {std::pair{299.0, 0}, std::pair{301.0, 1}}) {
        Application::Current().SetPaused(true);
        app.machine.clock->MoveDate(away);
        Application::Current().SetPaused(false);
        EXPECT_EQ(recoder.SessionCount, count) << away;
    }
}

TEST(DebugPanel, KeepsOneLineForEachNameAndCategory) {
    HeadlessPlatform debugBuild;
    // Has to be set before the app is built from this machine.
    debugBuild.device->debugBuild = true;
    TestApp app(debugBuild);
    app.Spawn("DebugConsole");
    DebugPanel::main->Owner().Find("Unlock")->GetComponent<Button>()->OnPointerClick();

    DebugPanel::Log("FPS", "System", "10");
    DebugPanel::Log("FPS", "System", "20");
    DebugPanel::Log("FPS", "Mine", "30");
    // Lines reads visible labels only, so everything is unfolded first.
    DebugPanel::main->Owner().Find("Group/Controls/ShowAll")->GetComponent<Button>()->OnPointerClick();
    // The second value replaced the first under the same name and category, while the same name in
    // another category has its own line.
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"FPS: 20", "FPS: 30"}));
    EXPECT_THAT(Lines(), testing::Not(testing::Contains("FPS: 10")));

    int taken = 0;
    DebugPanel::AddDelegate("Add Coins", [&] { ++taken; });
    DebugPanel::AddDelegate("Add Coins", [&] { taken += 10; });
    const auto buttons = DebugPanel::main->logContent->GetComponentsInChildren<Button>(Search::WithInactive);
    ASSERT_EQ(buttons.size(), 1u);
    buttons.front()->onClick.Invoke();
    // Both callbacks hang on the one button: 1 from the first and 10 from the second.
    EXPECT_EQ(taken, 11);
}

TEST(DebugPanel, IsGoneFromReleaseBuildsAndTakesNothingThen) {
    TestApp app;
    app.Spawn("DebugConsole");
    // Gives the spawned console time to remove itself.
    app.Frames();
    EXPECT_FALSE(DebugPanel::main);
    EXPECT_FALSE(DebugPanel::isActive());
    // With no panel left, both calls have to return quietly and must not bring a new one into
    // being.
    DebugPanel::Log("FPS", "System", "60");
    DebugPanel::AddDelegate("Add Coins", [] { ADD_FAILURE(); });
    EXPECT_THAT(FindObjectsOfType<DebugPanel>(), testing::IsEmpty());
}
