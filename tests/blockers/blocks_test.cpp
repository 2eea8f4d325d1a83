/*
 * Plays small boards drawn as text and checks how blockers that stand in a cell answer a match
 * beside them, a hit of their own cell and a blast on the next cell. A test builds a Playfield,
 * strikes it, lets it Settle and then reads the block, the chip left behind and the count of
 * sounds. Cells are {x, y} with y counted from the bottom row, so {0, 0} is the lower left of a
 * drawing. SurvivesSaving often stands between two steps, and blocks are looked up by cell again
 * after it.
 */
#include <gmock/gmock.h>

#include "blockers/blocker_fixtures.h"
#include "blockers/blocks.h"
#include "board/meshes/slot_renderer.h"
#include "core/content/content.h"

TEST(GoldCup, MatchesBesideAndHitsOfItsCellTakeALayerEachWithTheSoundOfThatLayer) {
    Playfield field(BesideAMatch("Cup3"));
    MatchBeside(field);
    EXPECT_EQ(field.Block<GoldCup>({0, 0}).layer, 2);
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/metal_hit"), 1);

    // A blast on the neighbouring cell is no match, so the cup keeps the 2 layers that the match
    // left it.
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_EQ(field.Block<GoldCup>({0, 0}).layer, 2);
    EXPECT_TRUE(field.SurvivesSaving());

    // Both hits count although the board does not settle between them: 2 - 1 - 1 = 0, and the last
    // layer has a sound of its own.
    field.Hit({0, 0});
    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/cup_break"), 1);
}

TEST(Fog, GoesAtOnceWithAMatchBesideItOrAnyHitAndLeavesItsChip) {
    Playfield field(BesideAMatch("y+Fog", "") + "\n");
    // While the fog lies on the yellow chip, the cell answers as one that cannot match.
    EXPECT_TRUE(field.Cell({0, 0}).block.Is<ICannotMatch>());
    MatchBeside(field);
    // The three matched cells of the upper row are left empty, and the yellow chip still stands at
    // {0, 0} without its fog.
    EXPECT_TRUE(field.Shows(R"(
        _ _ _ .
        y g b .)"));

    field.Play(BesideAMatch("y+Fog"));
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 0}).block.Is<Fog>());
    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_TRUE(field.Cell({0, 0}).chip());
}

TEST(Torch, IsLitOnceByAMatchBesideItOrAHitAndOnlyThatLightingIsCounted) {
    Playfield field(BesideAMatch("Torch"));
    const Announcements<Torch> lit;
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_FALSE(field.Block<Torch>({0, 0}).IsLit());

    field.Play(BesideAMatch("Torch"));
    // The listener is set up before the match and the later hit, so a second lighting would show
    // as a count of 2.
    const Announcements<Torch> again;
    MatchBeside(field);
    EXPECT_TRUE(field.Block<Torch>({0, 0}).IsLit());
    EXPECT_TRUE(field.Block<Torch>({0, 0}).Owner().Find("Flame")->ActiveSelf());
    field.Hit({0, 0});
    field.Settle();
    EXPECT_EQ(again.count, 1);
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/flame"), 1);

    // A lit torch stays lit when the session comes back.
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_TRUE(field.Block<Torch>({0, 0}).IsLit());

    // Torch1 burns from the start, so a hit of its cell has nothing to light and announces
    // nothing.
    field.Play(BesideAMatch("Torch1"));
    const Announcements<Torch> litFromTheStart;
    field.Hit({0, 0});
    field.Settle();
    EXPECT_EQ(litFromTheStart.count, 0);
}

TEST(PearShell, FlipsAfterEachMoveWithAMatchAndBreaksOnlyWhileOpen) {
    Playfield field(BesideAMatch("Oyster2", "colors: r g b") + "\n");
    // Oyster2 starts closed and Oyster1 open; a closed shell takes no harm from a hit of its own
    // cell.
    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Block<PearShell>({0, 0}).IsOpen());

    // A move without a swap leaves it as it is.
    field.Pass();
    field.Settle();
    EXPECT_FALSE(field.Block<PearShell>({0, 0}).IsOpen());

    MatchBeside(field);
    EXPECT_TRUE(field.Block<PearShell>({0, 0}).IsOpen());
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_TRUE(field.Block<PearShell>({0, 0}).IsOpen());
    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);

    // The open shell is broken by the match beside it, rather than living on to close after the
    // move.
    field.Play(BesideAMatch("Oyster1"));
    MatchBeside(field);
    EXPECT_FALSE(field.Cell({0, 0}).block);
}

TEST(PearShell, ShellsFlippingTogetherAreHeardOnceAndAgainASecondLaterWhateverBecameOfThem) {
    Playfield field(R"(
        generators: none
        Oyster2 r g r Oyster1
        .       b r b .)");
    // Red moves up into {2, 1} and makes r r r from x = 1 to 3, with a shell at either end, yet
    // the sound is counted once.
    field.Swap({2, 1}, {2, 0});
    field.Settle();
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/shell"), 1);

    // The one that spoke is gone before its second is over: the next flips are heard all the same.
    field.Hit({0, 1});
    field.Settle();
    field.Run(1.1f);
    field.Play(R"(
        generators: none
        Oyster2 r g r
        .       b r b)");
    field.Swap({2, 1}, {2, 0});
    field.Settle();
    // The count runs on across Play: one from the first board and one from this.
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/shell"), 2);
}

TEST(BagAndKey, CountsEveryHitWithAContextAndNeverBreaks) {
    Playfield field(BesideAMatch("Bag"));
    const Announcements<BagAndKey> hits;
    MatchBeside(field);
    EXPECT_EQ(hits.count, 1);

    // The blast at {1, 0} adds nothing and the one on the bag's own cell does, which makes 1 + 1 =
    // 2.
    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Hit({0, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_EQ(hits.count, 2);
    // An empty context pays nothing, and the cloth sound still standing at 2 below shows that this
    // hit was not heard either.
    EXPECT_EQ(field.Cell({0, 0}).Hit({}), 0);
    EXPECT_TRUE(field.Cell({0, 0}).block.Is<BagAndKey>());
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/cloth"), 2);
}

TEST(UndeadBlocker, TakesNothingAndAllOfThemAreOneMeshThatEachBoardMakesAfresh) {
    const char* level = R"(
        generators: none
        # # .
        . # Holder)";
    Playfield field(level);
    for (const int2 cell : {int2{0, 1}, int2{2, 0}}) {
        field.Hit(cell, HitReason::BombExplosion);
        EXPECT_EQ(field.Cell(cell).Hit(HitContext::Make(HitReason::Matching)), 0);
    }
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 1}).block.Is<UndeadBlocker>());
    EXPECT_TRUE(field.Cell({2, 0}).block.Is<HeartHolder>());

    // Looks the meshes up on each call, because Play replaces the board and a list kept from
    // before would be out of date.
    const auto meshes = [] {
        return ILiveContent::GetAll<SlotRenderer>({}, Content::GetTemplate<SlotRenderer>(std::string("RampartMesh")));
    };
    ASSERT_EQ(meshes().size(), 1u);
    // The three # cells share one renderer; the holder is not among its slots, and the order of
    // the slots does not matter.
    EXPECT_THAT(meshes()[0]->slots, testing::UnorderedElementsAre(int2{0, 1}, int2{1, 1}, int2{1, 0}));
    field.Play(level);
    EXPECT_EQ(meshes().size(), 1u);
}
