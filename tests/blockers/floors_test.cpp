/*
 * Checks what shares a cell with a chip: locks above it, and glass, dirt and tiles beneath it.
 * Some tests play a swap and let the board settle; others call Hit on the cell or straight on the
 * modifier, to read the points it returns. A direct call on a modifier leaves the chip in place,
 * so the same floor can be struck several times. Layers, points and announcements are then
 * compared with what a match or a blast should leave.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "blockers/blocker_fixtures.h"
#include "blockers/blocks.h"
#include "blockers/floors.h"
#include "blockers/locks.h"
#include "board/contents/simple_chip.h"
#include "board/effects/effect.h"
#include "board/field_assistant.h"
#include "engine/draw/text/text.h"

TEST(SimpleLockBlock, ItsChipMatchesAndGoesWithTheLockUncountedAndThenChipsFallThrough) {
    Playfield field(R"(
        generators: none
        y      .  .
        r+K    g  r
        g      r  b)");
    const Announcements<SimpleChip> gems;
    // Red goes up into {1, 1} and completes r r r on the middle row, the locked red included.
    field.Swap({1, 1}, {1, 0});
    field.Settle();
    // Three reds went but two are announced, because the locked one leaves with its lock.
    EXPECT_EQ(gems.count, 2);
    EXPECT_FALSE(field.Cell({0, 1}).block);
    // With the lock gone the cell lets chips in again, and the yellow drops from {0, 2}.
    EXPECT_EQ(field.Chip<SimpleChip>({0, 1}).color(), ItemColor::Yellow);
}

TEST(SimpleLockBlock, TakesOnlyTheChipThatStoodThereAndClearsOnlyItsOwnPlace) {
    Playfield field(R"(
        generators: none
        r+K  b+K  g)");
    field.Hit({0, 0});
    // The newcomer arrives before the broken lock has finished going. The lock may take along only
    // the red chip it held, or this one would vanish too.
    const auto newcomer = FieldAssistant::main->Add<SimpleChip>(Ref<Slot>(field.Cell({0, 0})));
    field.Hit({1, 0});
    // The same for the block: a holder takes the cell while the old lock is still on its way out,
    // and the lock must not clear a place that is no longer its own.
    const auto holder = FieldAssistant::main->CreateNewContent(
        Content::GetTemplate<ISlotContent>(std::string("HeartHolder")), Ref<Slot>(field.Cell({1, 0})));
    field.Settle();

    // The reference turns false if the chip was destroyed, so this has to hold before the cell is
    // compared with it.
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(field.Cell({0, 0}).chip(), newcomer);
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_EQ(field.Cell({1, 0}).block, holder);
}

TEST(Glass, CracksUnderHitsThatFindAGemOnItAndBreaksAtTheLast) {
    Playfield field(R"(
        generators: none
        r+G2  g  r
        g     r  b)");
    field.Swap({1, 1}, {1, 0});
    field.Settle();
    EXPECT_EQ(field.Modifier<Glass>({0, 1}).layer, 1);
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/glass_hit"), 1);

    // Nothing stands on it now.
    field.Hit({0, 1}, HitReason::BombExplosion);
    field.Settle();
    // The match emptied the cell and no chip falls in from above, so the blast finds no gem and
    // the glass stays at 1.
    EXPECT_EQ(field.Modifier<Glass>({0, 1}).layer, 1);
    EXPECT_TRUE(field.SurvivesSaving());

    field.Play("generators: none\n b+G1");
    // A blue gem stands on the glass here, so the last layer breaks, 1 - 1 = 0, with the breaking
    // sound instead of the crack.
    EXPECT_EQ(field.Cell({0, 0}).Hit(HitContext::Make(HitReason::PointExplosion)), 4);
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).GetModifier<Glass>());
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/glass_break"), 1);
}

TEST(Dirt, WearsOnlyWhileAChipStandsOnItAndPaysOnlyForTheLastLayer) {
    Playfield field("generators: none\n r+U2 _+U1");
    const auto blast = HitContext::Make(HitReason::BombExplosion);
    // The cell has no chip, so the dirt pays nothing and does not wear, even with a single layer
    // left.
    EXPECT_EQ(field.Modifier<Dirt>({1, 0}).Hit(blast), 0);
    EXPECT_TRUE(field.Cell({1, 0}).GetModifier<Dirt>());

    // Hitting the dirt itself leaves the red chip standing for the next hit. The first takes 2 to
    // 1 and pays 0; the last one pays 3.
    EXPECT_EQ(field.Modifier<Dirt>({0, 0}).Hit(blast), 0);
    EXPECT_EQ(field.Modifier<Dirt>({0, 0}).layer, 1);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Modifier<Dirt>({0, 0}).Hit(HitContext::Make(HitReason::Matching)), 3);
}

TEST(Tile, IsPaintedByBlastsAndByMatchesThatAPaintedTileJoinsOnceForGood) {
    struct Case {
        const char* name;
        const char* top;
        bool painted;
    };
    // Both swaps make r r r on the top row. Plain Z tiles stay bare, while one painted Z1 at {2,
    // 1} is enough to paint the tile at {0, 1}.
    for (const Case& test :
         {Case{"bare tiles alone", "r+Z g r+Z", false}, Case{"with a painted tile", "r+Z g r+Z1", true}}) {
        Playfield field(fmt::format("generators: none\n{}\ng r b", test.top));
        field.Swap({1, 1}, {1, 0});
        field.Settle();
        EXPECT_EQ(field.Modifier<Tile>({0, 1}).IsPainted(), test.painted) << test.name;
    }

    Playfield field("generators: none\n r+Z _+Z b");
    const Announcements<Tile> painted;
    // Four hits follow and one paints: the empty cell pays 0, a match with no painted tile pays 0,
    // the blast under a chip pays 3, and a second blast finds the tile painted and pays 0.
    EXPECT_EQ(field.Modifier<Tile>({1, 0}).Hit(HitContext::Make(HitReason::PointExplosion)), 0);
    EXPECT_EQ(field.Modifier<Tile>({0, 0}).Hit(HitContext::Make(HitReason::Matching)), 0);
    EXPECT_EQ(field.Modifier<Tile>({0, 0}).Hit(HitContext::Make(HitReason::PointExplosion)), 3);
    EXPECT_EQ(field.Modifier<Tile>({0, 0}).Hit(HitContext::Make(HitReason::PointExplosion)), 0);
    EXPECT_EQ(painted.count, 1);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_TRUE(field.Modifier<Tile>({0, 0}).IsPainted());
}

TEST(SimpleLockBlock, TheGemsUnderLocksStartWithoutAMatch) {
    Playfield field(R"(
        generators: none
        K K K K K K
        K K K K K K
        K K K K K K
        K K K K K K
        K K K K K K)");
    // The drawing names no colours for the 6 x 5 = 30 locked gems, and a score of 0 shows that
    // none of them made a match at the start.
    EXPECT_EQ(field.Session().GetScore(), 0);
    EXPECT_EQ(ILiveContent::Count<SimpleLockBlock>(), 30);
}

TEST(LockBlock, AReleasedChainTakesALayerForEachPlainGemInItAndABlastTakesOne) {
    Playfield field(R"(
        generators: none
        r      g  b
        Lockb5 g  r)");
    LockBlock& lock = field.Block<LockBlock>({0, 0});
    EXPECT_EQ(field.Cell({0, 0}).color(), ItemColor::Blue);
    EXPECT_EQ(field.Chip<SimpleChip>({0, 0}).color(), ItemColor::Blue);
    // The lock switches gravity off in its cell, and it comes back when the last layer goes.
    EXPECT_FALSE(field.Cell({0, 0}).gravity);
    EXPECT_EQ(lock.layer, 5);

    field.Cell({0, 0}).OnPress();
    // A chain through the lock and two plain gems; the lock's own gem is not one of them.
    Project::onReleaseStack({Slot::HasSlot({0, 0}), Slot::HasSlot({1, 0}), Slot::HasSlot({2, 0})});
    // The score is read before the hit so that the difference below is the pay for the lock's
    // layers alone.
    const int score = field.Session().GetScore();
    ++field.Rule().matchDate;
    // The chain has three cells, one of them the lock itself, so two layers go: 5 - 2 = 3.
    EXPECT_EQ(field.Cell({0, 0}).Hit(HitContext::Make(HitReason::Matching)), 2);
    EXPECT_EQ(lock.layer, 3);
    EXPECT_EQ(lock.counter->text, "3");
    EXPECT_EQ(field.Session().GetScore(), score + 2 * LockBlock::scorePerLayer);
    EXPECT_TRUE(field.SurvivesSaving());

    field.Hit({0, 0}, HitReason::BombExplosion);
    // The blast takes one layer whatever chain came before, 3 - 1 = 2, and the two hits below
    // finish the lock.
    EXPECT_EQ(field.Block<LockBlock>({0, 0}).layer, 2);
    field.Hit({0, 0});
    field.Hit({0, 0});
    field.Settle();
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_TRUE(field.Cell({0, 0}).gravity);
}

TEST(Floors, TakeTheBurstsOfTheirCracksFromTheBoardsPools) {
    // Cracks and crumbs come by the dozen: each burst is a pooled copy, not one more live effect.
    for (const std::string_view floor : {"b+G3", "b+U2", "b+U1"}) {
        Playfield field(fmt::format("generators: none\n {} g r", floor));
        // Two counts are compared: scene objects, which include pooled copies, and live content,
        // which does not. A burst has to raise the first by one and leave the second alone.
        const std::size_t shown = FindObjectsOfType<IEffect>().size();
        const int live = ILiveContent::Count<IEffect>();
        // The floor is struck directly, so that no burst from the gem above it enters the count.
        field.Cell({0, 0}).modifiers.front()->Hit(HitContext::Make(HitReason::PointExplosion));
        field.Frames(2);
        EXPECT_EQ(FindObjectsOfType<IEffect>().size(), shown + 1) << floor;
        EXPECT_EQ(ILiveContent::Count<IEffect>(), live) << floor;
    }
}

TEST(Glass, AStoneOnItShieldsItFromABlastAndDirtWaitsTillTheStoneIsThin) {
    Playfield field("generators: none\n S+G2 S2+U2");
    ASSERT_TRUE(field.Cell({0, 0}).chip());
    field.Cell({0, 0}).Hit(HitContext::Make(HitReason::BombExplosion));
    EXPECT_EQ(field.Modifier<Glass>({0, 0}).layer, 2);

    // The first blast spends itself on the two-layer stone and leaves the dirt at 2; the second
    // finds the stone thin and takes the dirt to 1.
    field.Cell({1, 0}).Hit(HitContext::Make(HitReason::BombExplosion));
    EXPECT_EQ(field.Modifier<Dirt>({1, 0}).layer, 2);
    field.Cell({1, 0}).Hit(HitContext::Make(HitReason::BombExplosion));
    EXPECT_EQ(field.Modifier<Dirt>({1, 0}).layer, 1);
}
