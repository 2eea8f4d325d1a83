/*
 * Covers goals other than plain colours: flood, timer, stars and monkeys, first as they act in a
 * running level and then as previews read from their templates. Levels are built from text, with
 * Rows and FloodLevel supplying the larger boards, and each test reads its goal's count, counter
 * or verdict after hits, passes or time. Where an icon flies to its goal, the value changes when
 * the icon arrives, so the tests settle the board before expecting it.
 */
#include <gmock/gmock.h>

#include "board/contents/goal_chips.h"
#include "core/content/content.h"
#include "engine/ui/label.h"
#include "level_compiler/level_text.h"
#include "platform/headless/headless_audio.h"
#include "rules/goals/flood_goal.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/monkey_goal.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/timer_goal.h"
#include "support/playfield.h"

namespace {

// Has no behaviour of its own; being both a modifier and a chip exit is enough to mark a cell as a
// way out.
class MonkeyExit final : public ISlotModifier, public IChipExit {};

/// The way each row of the first column falls, from the bottom: T(op), B(ottom) or - for none.
std::string FallingOfRows(const Playfield& field, int rows) {
    std::string ways;
    for (int y = 0; y < rows; ++y) {
        // Looks at the first entry, whose key is the side the cell's chip moves to.
        const auto& falling = field.Cell({0, y}).falling;
        ways += falling.empty() ? '-' : falling.begin()->first == Side::Top ? 'T' : 'B';
    }
    return ways;
}

std::string Rows(int count, const std::string& row) {
    std::string grid;
    for (int i = 0; i < count; ++i) grid += row + "\n";
    return grid;
}

std::string FloodLevel(int count) {
    return "generators: top bottom\ngoal: Flood count=" + std::to_string(count) + "\n" + Rows(9, ". . .");
}

}  // namespace

TEST(FloodGoal, TheWaterLineBendsGravityOnceTheBoardStands) {
    struct Case {
        int count;
        const char* ways;
    };
    // With the water at count, rows count - 1 and count stand still, those below rise and those
    // above fall. For 4 that is rows 0 to 2 up, 3 and 4 still, 5 to 8 down. At 0 there is no
    // water, and at 9 the goal is met; in both cases everything falls down.
    for (const Case test : {Case{0, "BBBBBBBBB"}, Case{1, "--BBBBBBB"}, Case{4, "TTT--BBBB"}, Case{9, "BBBBBBBBB"}}) {
        // Another level first, whose cells are gone by the time the flood's board is built.
        Playfield field("generators: none\n r g\n g r");
        field.Play(FloodLevel(test.count));
        EXPECT_EQ(FallingOfRows(field, 9), test.ways) << "count " << test.count;
        EXPECT_EQ(field.Goal<FloodGoal>().IsComplete(), test.count == 9);
    }
}

TEST(FloodGoal, EachBuoyLiftsTheWaterOnceItsIconArrivesAndNeverPastTheTop) {
    Playfield field("generators: top bottom\ngoal: Flood count=2\n Buoy Buoy .\n . . .\n . . .");
    FloodGoal& goal = field.Goal<FloodGoal>();
    field.Hit({0, 2});
    field.Hit({1, 2});
    EXPECT_EQ(goal.count, 2) << "the icons are on their way";
    field.Settle();
    // Two buoys would bring 2 + 2 = 4, but the board has three rows, so the count stops at 3 and
    // the level is won.
    EXPECT_EQ(goal.count, 3);
    EXPECT_TRUE(field.IsWon());
}

TEST(SodaGoalReaction, DropsTwoBuoysOnlyWhenNoneIsLeft) {
    Playfield field(FloodLevel(0));
    field.Pass();
    field.Settle();
    EXPECT_EQ(ILiveContent::Count<LifeBuoyChip>(), 2);
    // The two buoys of the first pass are still on the board, so a second pass adds none.
    field.Pass();
    field.Settle();
    EXPECT_EQ(ILiveContent::Count<LifeBuoyChip>(), 2);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Goal<FloodGoal>().count, 0);
}

TEST(TimerGoal, CountsDownWhilePlayedAndLosesTheLevelWhenTimeRunsOut) {
    EXPECT_EQ(TimerGoal::TimerFormat(75), "1:15");
    EXPECT_EQ(TimerGoal::TimerFormat(5), "0:05");
    EXPECT_EQ(TimerGoal::TimerFormat(-3), "0:00");

    // The 99 reds keep the level from being won, so time alone can end it.
    Playfield field("goal: Timer timer=12\ngoal: colors r=99\n" + Rows(4, ". . . ."));
    TimerGoal& timer = field.Goal<TimerGoal>();
    EXPECT_EQ(timer._counter->counter->text, "0:12");
    // A little over a second, so that the change falls surely inside this run; the next one takes
    // the clock to ten and the first tick.
    field.Run(1.05f);
    EXPECT_EQ(timer._counter->counter->text, "0:11");
    EXPECT_EQ(field.machine.audio->TimesPlayed("board/tick_tock"), 0);
    field.Run(1);
    EXPECT_EQ(field.machine.audio->TimesPlayed("board/tick_tock"), 1) << "the last ten seconds tick";
    EXPECT_TRUE(field.SurvivesSaving());

    // Together with the 2.05 s already played this is well past the twelve the level gives.
    field.Run(12);
    EXPECT_TRUE(field.IsLost());
}

TEST(TimerGoal, IsMetForGoodOnceTheOtherGoalsAre) {
    Playfield field("generators: none\ngoal: Timer timer=5\ngoal: Stars\nstars: 10 20 30\n b r y\n r g r");
    TimerGoal& timer = field.Goal<TimerGoal>();
    EXPECT_FALSE(timer.IsComplete());
    // The third star asks for 30 points, so this meets the one other goal, and the timer with it.
    field.Session().AddScorePoint(30);
    EXPECT_TRUE(timer.IsComplete());
    field.Session().score = 0;
    EXPECT_TRUE(timer.IsComplete()) << "it latches";
    // Longer than the five seconds allowed: a timer that has been met must not fail afterwards.
    field.Run(6);
    EXPECT_FALSE(timer.IsFailed());
    EXPECT_TRUE(timer._counter->complete);
}

TEST(StarsGoal, ShowsTheStarsStillToReach) {
    Playfield field("goal: Stars\nstars: 100 200 300\n" + Rows(4, ". . . ."));
    const TargetCounter& shown = *field.Goal<StarsGoal>()._counter;
    EXPECT_EQ(shown.GetCounterValue(), 3);
    field.Session().AddScorePoint(150);
    EXPECT_EQ(shown.GetCounterValue(), 2);
    field.Session().AddScorePoint(150);
    EXPECT_TRUE(shown.complete);
}

TEST(MonkeyGoal, CountsTheMonkeysThatGotOut) {
    Playfield field;
    // The type comes before the template that uses it, and the template before the level text that
    // names it.
    ComponentTypes::Current().Add<MonkeyExit>();
    field.Register(R"(<template name="MonkeyExit" extends="Modifier"><MonkeyExit/></template>)");
    LevelDesign design = ParseLevelText("generators: none\nOut = MonkeyExit\n Monkey Monkey\n r b\n g+Out y+Out");
    design.goals.clear();  // the text has no way to name a goal that needs exits of the game's own
    LevelGoalInfo& goal = design.goals.emplace_back(Content::GetTemplate<MonkeyGoal>());
    goal["target"].SetInt(2);
    field.Play(design);
    const Ref<MonkeyGoal> monkeys = field.Session().GetGoal<MonkeyGoal>();
    EXPECT_EQ(monkeys->GetAssess(field.Cell({0, 0})), 22) << "two rows under a monkey";

    // Taking both gems under the first monkey drops it two rows onto the exit, where it leaves
    // without being hit.
    field.Hit({0, 0});
    field.Hit({0, 1});
    field.Settle();
    EXPECT_EQ(monkeys->targetCount, 1);
    EXPECT_TRUE(field.SurvivesSaving());

    field.Hit({1, 0});
    field.Hit({1, 1});
    field.Settle();
    EXPECT_TRUE(field.IsWon());
}

// No level is started: the counters are made from the template, the parsed design and the goal's
// own settings. The flood asks for all five rows, not the window of three nor the four still dry,
// and the bears are counted from the board's text.
TEST(GoalPreview, ShowsWhatTheLevelAsksForFromTheTemplateAlone) {
    Playfield field;
    struct Case {
        const char* goal;
        const char* level;
        const char* shown;
    };
    const Case cases[]{
        {"FloodGoal", "generators: top bottom\nwindow: 3\ngoal: Flood count=1\n. .\n. .\n. .\n. .\n. .", "5"},
        {"TimerGoal", "goal: Timer timer=75\ngoal: Stars\n. .", "1:15"},
        {"StarsGoal", "goal: Stars\n. .", "3"},
        {"GummyBearGoal", "goal: GummyBear\n. . . .\n. . . .\n. . . .\nBear . Bear .", "2"},
    };
    for (const Case& test : cases) {
        const LevelDesign design = ParseLevelText(test.level);
        const auto info = std::ranges::find_if(
            design.goals, [&](const LevelGoalInfo& goal) { return goal.template_->Owner().name == test.goal; });
        // Must stop the test, as the iterator is dereferenced next.
        ASSERT_NE(info, design.goals.end()) << test.goal;
        ILevelGoal& kind = *info->template_;
        const auto shown = kind.GetPreviewCounters(kind, design, *info, PreviewType::Target);
        EXPECT_EQ(shown.at(0)->counter->text, test.shown) << test.goal;
        EXPECT_TRUE(kind.GetPreviewCounters(kind, design, *info, PreviewType::Complete).at(0)->complete);
    }
}
