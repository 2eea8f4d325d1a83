/*
 * Checks how ice loses layers and how it spreads. A match beside it or a hit of its cell takes one
 * layer, and a move that left the ice alone, played here with Pass, freezes one neighbouring chip.
 */
#include <gmock/gmock.h>

#include "blockers/ice.h"
#include "support/playfield.h"

TEST(Ice, MatchesBesideItAndHitsOfItsCellBreakItLayerByLayerButBlastsBesideItDoNot) {
    Playfield field(R"(
        generators: none
        r    g r  .
        y+I3 r b  .)");
    field.Swap({1, 1}, {1, 0});
    field.Settle();
    EXPECT_EQ(field.Block<Ice>({0, 0}).layer, 2);

    field.Hit({1, 0}, HitReason::BombExplosion);
    field.Settle();
    EXPECT_EQ(field.Block<Ice>({0, 0}).layer, 2);

    field.Hit({0, 0});
    field.Settle();
    EXPECT_EQ(field.Block<Ice>({0, 0}).layer, 1);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Block<Ice>({0, 0}).layer, 1);

    field.Hit({0, 0});
    field.Settle();
    // The gap at {1, 0} comes from the blast above; the yellow chip outlasts the ice that covered
    // it.
    EXPECT_TRUE(field.Shows(R"(
        _ _ _ .
        y _ b .)"));
}

TEST(IceReaction, FreezesOneChipBesideTheIceAfterAMoveThatLeftItWhole) {
    Playfield field(R"(
        generators: none
        .  #  .
        .  I2 _
        .  .  .)");
    field.Pass();
    field.Settle();
    // Only the cells straight beside the ice hold a chip and no blocker.
    const int frozen = static_cast<int>(ILiveContent::Count<Ice>());
    // The first ice and one new piece make 2. Either of two cells may be chosen, so the loop looks
    // at both.
    EXPECT_EQ(frozen, 2);
    for (const int2 cell : {int2{0, 1}, int2{1, 0}}) {
        if (const auto ice = field.Cell(cell).block.As<Ice>()) {
            EXPECT_EQ(ice->layer, 1);
            EXPECT_TRUE(field.Cell(cell).chip());
        }
    }
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_FALSE(field.Cell({0, 2}).block);
}

TEST(IceReaction, GrowsNothingAfterAMoveThatHitIceEvenInVainButGrowsInTheNextLevel) {
    const char* level = R"(
        generators: none
        . I . .)";
    Playfield field(level);
    // An inactive cell makes the hit fail, yet the attempt alone must keep the ice from growing in
    // this move.
    field.Cell({1, 0}).isActiveSlot = false;
    field.Block<Ice>({1, 0}).Hit(HitContext::Make(HitReason::PointExplosion));
    field.Cell({1, 0}).isActiveSlot = true;
    field.Pass();
    field.Settle();
    EXPECT_EQ(ILiveContent::Count<Ice>(), 1);

    // A hit in the last move of one level is no reason for the next one.
    field.Block<Ice>({1, 0}).Hit({});
    // The new level begins after the hit, so its first move grows ice again, from 1 to 2.
    field.Play(level);
    field.Pass();
    field.Settle();
    EXPECT_EQ(ILiveContent::Count<Ice>(), 2);
}
