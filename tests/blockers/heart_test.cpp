/*
 * Checks a heart that walks along a set route, one cell for each charge, until it is collected at
 * the end. Matches beside it and hits of its cell charge it; Settle then lets it walk and strike
 * what stands in its way. The remaining route can be read from the points of its line, which
 * include the cell the heart stands on. Other tests cover reading and writing paths, a last cell
 * without its holder, and a win on the final move.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "blockers/blocker_fixtures.h"
#include "blockers/blocks.h"
#include "blockers/heart.h"
#include "engine/draw/ribbon.h"

TEST(FillTheHearts, WalksACellForEachChargeStrikingWhatItFindsAndIsCollectedOnItsHolder) {
    Playfield field(R"(
        generators: none
        Heart = FillTheHearts route="rrr"
        r      g  r  .
        Heart  r  Cup3  Holder)");
    // Three steps to the right need four points: the start and one for each step.
    ASSERT_EQ(field.Block<FillTheHearts>({0, 0}).line->points.size(), 4u);

    MatchBeside(field);
    const FillTheHearts& heart = field.Block<FillTheHearts>({1, 0});
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_EQ(heart.line->points.size(), 3u);
    // The charge from the match is used up by the step, so none is left over.
    EXPECT_EQ(heart.HitCombo, 0);

    // A saved session goes on with the way still ahead.
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Block<FillTheHearts>({1, 0}).line->points.size(), 3u);

    // Blasts charge it too, and a cup in its way breaks whatever its layers.
    const Announcements<FillTheHearts> collected;
    const Announcements<HeartHolder> holders;
    // Both charges are given before the heart moves. With the first step they make 1 + 2 = 3, the
    // length of the route, so it passes the cup at {2, 0} and ends at {3, 0}.
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Hit({1, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({2, 0}).block);
    EXPECT_FALSE(field.Cell({3, 0}).block);
    EXPECT_EQ(collected.count, 1);
    // The holder goes with the heart but is not announced on its own.
    EXPECT_EQ(holders.count, 0);
}

TEST(FillTheHearts, ReadsItsPathSkippingWhatIsNoCell) {
    EXPECT_THAT(FillTheHearts::GetPaths("(3, 4)|here|(3, 5)|(4, 5)"),
                testing::ElementsAre(int2{3, 4}, int2{3, 5}, int2{4, 5}));
    // Writes cells in the form that GetPaths reads, with | between them.
    EXPECT_EQ(FillTheHearts::GetPathsString({{3, 4}, {4, 5}}), "(3, 4)|(4, 5)");
}

TEST(FillTheHearts, EndsItsWalkOnAnEmptyLastCellAsOnItsHolder) {
    Playfield field(R"(
        generators: none
        Heart = FillTheHearts route="r"
        Heart  Holder)");
    const Announcements<FillTheHearts> collected;
    // The holder is taken away first, so the heart's last step leads onto a cell with no block.
    field.Block({1, 0}).Hide();
    field.Run(0.1f);
    field.Hit({0, 0});
    field.Pass();
    field.Settle();
    EXPECT_EQ(collected.count, 1);
    EXPECT_FALSE(field.Cell({1, 0}).block);
}

TEST(FillTheHearts, AHeartThatTheLastMoveSendsHomeWinsTheLevel) {
    Playfield field(R"(
        generators: none
        moves: 1
        bonus: none
        goal: FillTheHearts
        Heart = FillTheHearts route="d"
        r      g  r
        Heart  r  b
        Holder y  b)");
    // This spends the one move and makes r r r above the heart. The win has to be judged after the
    // heart has walked down to its holder, not when the moves run out.
    field.Swap({1, 2}, {1, 1});
    field.Settle();
    EXPECT_TRUE(field.IsWon());
    EXPECT_FALSE(field.Cell({0, 0}).block);
}

TEST(FillTheHearts, BreaksAStatueOrACrystalOnItsWaySoThatALevelMayRouteItThrough) {
    // Both stand a match's or a blast's context once only, but the heart's steps come without one.
    struct Case {
        const char* route;
        const char* board;
    };
    for (const Case test : {Case{"rrr",
                                 ".     _         _  .\n"
                                 "Heart Crystalb  _  Holder"},
                            Case{"rrrr",
                                 ".     _       _  _  .\n"
                                 ".     _       _  _  .\n"
                                 "Heart Jaguar  _  _  Holder"}}) {
        // Both boards run through the same checks, so a failure needs the board's text to tell
        // them apart.
        SCOPED_TRACE(test.board);
        Playfield field(
            fmt::format("generators: none\nHeart = FillTheHearts route=\"{}\"\n{}", test.route, test.board));
        const Announcements<FillTheHearts> collected;
        ++field.Rule().matchDate;  // the blocker is no longer new to the board
        // One blast for each letter of the route gives the heart just enough charges, 3 or 4,
        // while it still stands at {0, 0}.
        for (const char* step = test.route; *step != 0; ++step) field.Hit({0, 0}, HitReason::BombExplosion);
        field.Pass();
        field.Settle();
        EXPECT_EQ(collected.count, 1);
        EXPECT_FALSE(field.Cell({1, 0}).block);
        // This cell lies above the heart's row, so the blocker has to be gone there too and not
        // just where the heart walked.
        EXPECT_FALSE(field.Cell({1, 1}).block);
    }
}
