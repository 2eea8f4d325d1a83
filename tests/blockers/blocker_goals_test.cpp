/*
 * Plays small boards under the blockers' goals and checks the number a goal shows, when it is won,
 * and how it rates the cells. Shown reads the counter of a goal in play and PreviewOf that of the
 * preview, so a test can hold both to the same figure. Many checks are repeated after
 * SurvivesSaving, because progress must outlast a save. Some goals ask for the board to be cleared
 * and others for a number of hits, and the tests keep the two apart by how many targets are left
 * at the win.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "blockers/big_blockers.h"
#include "blockers/blocker_fixtures.h"
#include "blockers/blocker_goals.h"
#include "blockers/blocks.h"
#include "blockers/ice.h"
#include "blockers/locks.h"
#include "engine/ui/label.h"
#include "level_compiler/level_text.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"

namespace {

int Shown(const ILevelGoal& goal) {
    // A completed counter reads as 0 here, whatever value it still holds.
    return goal._counter->complete ? 0 : goal._counter->GetCounterValue();
}

const ILevelGoal& OnlyGoal(const Playfield& field) {
    return *field.Session().GetGoals().at(0);
}

// Needs no board: the goal's template is asked for its counters straight from the parsed level
// text.
std::string PreviewOf(const std::string& level) {
    const LevelDesign design = ParseLevelText(level);
    ILevelGoal& kind = *design.goals.at(0).template_;
    return kind.GetPreviewCounters(kind, design, design.goals.at(0), PreviewType::Target).at(0)->counter->text;
}

}  // namespace

TEST(BlockerGoals, ClearTheBoardOfWhatIsStillToGoAndAreMetByTheLastHit) {
    struct Case {
        const char* goal;
        const char* done;  ///< beside the one that is still to go, and not asked for
        const char* left;
    };
    const Case cases[]{
        {"Ice", "y", "y+I"},     {"Fog", "y", "y+Fog"},           {"Torch", "Torch1", "Torch"},
        {"Tile", "y+Z1", "y+Z"}, {"SimpleLockBlock", "y", "y+K"},
    };
    for (const Case& test : cases) {
        // The finished piece lies in the upper row and the open one at {0, 0}. For torches that is
        // a lit one above an unlit one, and a goal that counted both would show 2 and not 1.
        const std::string level =
            fmt::format("generators: none\ngoal: {}\n{} g\n{} b", test.goal, test.done, test.left);
        Playfield field(level);
        EXPECT_EQ(PreviewOf(level), "1") << test.goal;
        EXPECT_EQ(Shown(OnlyGoal(field)), 1) << test.goal;
        EXPECT_TRUE(field.SurvivesSaving()) << test.goal;

        field.Hit({0, 0});
        field.Settle();
        EXPECT_TRUE(field.IsWon()) << test.goal;
        EXPECT_EQ(Shown(OnlyGoal(field)), 0) << test.goal;
    }
}

TEST(BlockerGoals, CountWhatIsCollectedWhenTheirTemplateAsksForANumberAndKeepItThroughSaving) {
    struct Case {
        const char* kind;
        const char* row;
    };
    for (const auto& [kind, row] :
         {Case{"Torch", "Torch Torch Torch"}, Case{"Tile", "y+Z p+Z y+Z"}, Case{"Fog", "y+Fog p+Fog y+Fog"}}) {
        Playfield field;
        // This template doesn't ask for the board to be cleared, so the level's count=2 decides.
        field.Register(fmt::format(
            R"(<template name="Some{0}Goal"><{0}Goal target="@{0}" counter="@TargetCounter"/></template>)", kind));
        field.Play(fmt::format("generators: none\ngoal: Some{} count=2\n{}\nr g b", kind, row));
        EXPECT_EQ(Shown(OnlyGoal(field)), 2) << kind;
        field.Hit({0, 1});
        field.Settle();
        ASSERT_TRUE(field.SurvivesSaving()) << kind;
        EXPECT_EQ(Shown(OnlyGoal(field)), 1) << kind;
        EXPECT_FALSE(field.IsWon()) << kind;

        // The second of three targets meets the count of 2, and the game is won with the third
        // still on the board.
        field.Hit({1, 1});
        field.Settle();
        EXPECT_TRUE(field.IsWon()) << kind;
    }
}

TEST(BagAndKeyGoal, CountsEveryHitOnABagThatStaysEvenWhenItsTemplateWouldClearTheBoard) {
    Playfield field;
    field.Register(R"(<template name="AllTheKeysGoal">
        <BagAndKeyGoal target="@BagAndKey" toDestroyAllTargets="true" counter="@TargetCounter"/></template>)");
    field.Play("generators: none\ngoal: AllTheKeys count=2\nBag g\nr b");
    // The template asks for a cleared board, but a bag stays where it is when hit, so the goal
    // must have turned the flag off and go by the count.
    EXPECT_FALSE(field.Goal<BagAndKeyGoal>().toDestroyAllTargets);
    EXPECT_EQ(Shown(field.Goal<BagAndKeyGoal>()), 2);

    field.Hit({0, 1});
    field.Settle();
    ASSERT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Goal<BagAndKeyGoal>().count, 1);
    // Strikes the same bag again: two hits on one bag make up the count of 2.
    field.Hit({0, 1});
    field.Settle();
    EXPECT_TRUE(field.IsWon());
    EXPECT_TRUE(field.Cell({0, 1}).block.Is<BagAndKey>());
}

TEST(IceGoal, CountsTheIceThatCreepsOverTheBoard) {
    Playfield field("generators: none\ngoal: Ice\n.  #  .\n.  I2 _\n.  .  .");
    EXPECT_EQ(Shown(field.Goal<IceGoal>()), 1);
    field.Pass();
    field.Settle();
    EXPECT_EQ(Shown(field.Goal<IceGoal>()), ILiveContent::Count<Ice>());
    // Without this the check above would also pass if no ice had spread, with 1 on both sides.
    EXPECT_GT(ILiveContent::Count<Ice>(), 1);
}

TEST(BlockerGoals, RateTheCellsThatAHitWouldHelp) {
    Playfield field("generators: none\ngoal: Fog\n_ r _\ng y+Fog b\n_ p _");
    // Read from the block itself, so the expected sum follows the fog's own reward.
    const int fog = field.Block<Fog>({1, 1}).destroyReward();
    EXPECT_EQ(field.Session().Assess(field.Cell({1, 1})), 40 + 10 + fog);
    EXPECT_EQ(field.Session().Assess(field.Cell({1, 0})), 0);

    field.Play("generators: none\ngoal: Torch\nTorch Torch1 r");
    // The unlit torch rates 13; the lit one rates 0, just like the plain chip, since a hit no
    // longer helps there.
    EXPECT_EQ(field.Session().Assess(field.Cell({0, 0})), 13);
    EXPECT_EQ(field.Session().Assess(field.Cell({1, 0})), 0);
    EXPECT_EQ(field.Session().Assess(field.Cell({2, 0})), 0);

    field.Play("generators: none\ngoal: Tile\ny+Z y+Z1 r");
    EXPECT_EQ(field.Session().Assess(field.Cell({0, 0})), 13);
    // The finished tile rates 3 less than the open one, but not 0 as the lit torch does.
    EXPECT_EQ(field.Session().Assess(field.Cell({1, 0})), 10);

    field.Play("generators: none\ngoal: SimpleLockBlock\ny+K r");
    EXPECT_EQ(field.Session().Assess(field.Cell({0, 0})), 10 + field.Block<SimpleLockBlock>({0, 0}).destroyReward());
    EXPECT_EQ(field.Session().Assess(field.Cell({1, 0})), 0);

    field.Play("generators: none\ngoal: BagAndKey count=3\nBag r");
    EXPECT_EQ(field.Session().Assess(field.Cell({0, 0})), 13);
}

TEST(SnakeStickGoal, ShowsTheSnakesLeftUntilTheLastIsBittenAway) {
    const char* level = R"(
        generators: none
        goal: SnakeStick
        Snake . Snake
        _     . _
        _     . _
        _     . _)";
    Playfield field(level);
    EXPECT_EQ(PreviewOf(level), "2");
    const auto& goal = field.Goal<SnakeStickGoal>();
    EXPECT_EQ(Shown(goal), 2);
    // A cell in the middle of the body rates as a target, not just the head, while the open column
    // between the snakes rates 0.
    EXPECT_EQ(field.Session().Assess(field.Cell({0, 1})), 100);
    EXPECT_EQ(field.Session().Assess(field.Cell({1, 1})), 0);

    // Four bites use up one snake of four elements. The goal counts snakes and not bites, so it
    // goes from 2 to 1.
    for (int bite = 0; bite < 4; ++bite) field.Hit({0, 3});
    field.Settle();
    EXPECT_EQ(Shown(goal), 1);
    EXPECT_FALSE(field.IsWon());
    ASSERT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(Shown(field.Goal<SnakeStickGoal>()), 1);

    for (int bite = 0; bite < 4; ++bite) field.Hit({2, 3});
    field.Settle();
    EXPECT_TRUE(field.IsWon());
}

TEST(TorchGoal, SendsNoHomingBombToATorchThatIsLitAlready) {
    // Nothing here helps the goal, so any cell would do but the lit torches, which a hit can no longer change.
    Playfield field("generators: none\ngoal: colors b=5\nTorch1 Torch1 Torch1\nTorch1 M      r\nTorch1 Torch1 Torch1");
    // The red chip at {2, 1} is the only other cell without a lit torch, so the bomb has to go
    // there and take the chip with it.
    field.Hit({1, 1});
    field.Settle();
    EXPECT_FALSE(field.Cell({2, 1}).chip());
}
