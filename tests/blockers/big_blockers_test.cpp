/*
 * Plays the big blockers on small text boards and checks what each kind of hit takes from them.
 * Blast makes one hit shared by a group of cells and HitAll delivers it cell by cell, so that one
 * blast touching a block twice can be told from two blasts. The tests look the blocks up anew
 * through lambdas, and so hold no reference to them across saving.
 */
#include <gmock/gmock.h>

#include "blockers/big_blockers.h"
#include "blockers/blocker_fixtures.h"

namespace {

HitContextPtr Blast(const std::vector<int2>& cells, HitReason reason = HitReason::BombExplosion) {
    std::vector<Ref<Slot>> group;
    for (const int2 cell : cells) group.push_back(Slot::HasSlot(cell));
    return HitContext::Make(group, reason);
}

int HitAll(const std::vector<int2>& cells, const HitContextPtr& hit) {
    int reward = 0;
    for (const int2 cell : cells) reward += Slot::HasSlot(cell)->Hit(hit);
    return reward;
}

}  // namespace

TEST(BlackStoneJaguar, LosesOneLayerToAWholeMatchOrBlastHoweverManyOfItsCellsItTouches) {
    Playfield field(R"(
        generators: none
        colors: r g b y p
        b  r  y  p
        r  g  r  y
        _  _  _  .
        _  _  _  .
        Jaguar _ _ .)");
    const auto& statue = [&]() -> BlackStoneJaguar& { return field.Block<BlackStoneJaguar>({0, 0}); };
    EXPECT_EQ(statue().layer, 9);
    EXPECT_EQ(field.Cell({2, 2}).block, Ref<IBlock>(statue()));

    // Brings the upper red down between two others, so the match lies along all three top cells of
    // the statue and still costs it one layer.
    field.Swap({1, 4}, {1, 3});
    field.Settle();
    EXPECT_EQ(statue().layer, 8);

    const auto blast = Blast({{0, 0}, {1, 1}});
    // The two cells share one hit, so only one of them pays: 8 becomes 7. The separate blast on
    // the next line makes it 6.
    EXPECT_EQ(HitAll({{0, 0}, {1, 1}}, blast), 1);
    HitAll({{2, 2}}, Blast({{2, 2}}));
    EXPECT_EQ(statue().layer, 6);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Block<BlackStoneJaguar>({1, 1}).layer, 6);

    // Six hits on the middle cell alone must clear the outer cells as well.
    for (int layer = 6; layer > 0; --layer) field.Hit({1, 1});
    field.Settle();
    for (const int2 cell : {int2{0, 0}, int2{2, 2}, int2{1, 1}}) EXPECT_FALSE(field.Cell(cell).block);
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/roar"), 1);
}

TEST(DiamondVault, OnlyBlastsOpenItAndEachStruckCellTurnsTheDial) {
    Playfield field(R"(
        generators: none
        b  r  y
        r  g  r
        _  _  g
        Vault _ b)");
    const auto& vault = [&]() -> DiamondVault& { return field.Block<DiamondVault>({0, 0}); };
    EXPECT_FLOAT_EQ(vault().arrow->LocalRotation(), 0);
    // Three reds now lie right above the vault, and its 7 layers must stay untouched.
    field.Swap({1, 3}, {1, 2});
    field.Settle();
    EXPECT_EQ(vault().layer, 7);

    const auto blast = Blast({{0, 0}, {1, 1}});
    HitAll({{0, 0}, {1, 1}}, blast);
    // Unlike the statue, the vault loses a layer for each cell that one blast strikes: 7 becomes
    // 5. The dial has then turned by -72 degrees a layer.
    EXPECT_EQ(vault().layer, 5);
    EXPECT_FLOAT_EQ(vault().arrow->LocalRotation(), -144);
    EXPECT_TRUE(field.SurvivesSaving());

    // Four hits lead from 5 layers to the last one, where the diamond takes the arrow's place.
    for (int layer = 5; layer > 1; --layer) field.Hit({1, 0}, HitReason::PointExplosion);
    EXPECT_TRUE(vault().diamond->ActiveSelf());
    EXPECT_FALSE(vault().arrow->ActiveSelf());
    EXPECT_EQ(field.machine.audio->TimesPlayed("blockers/vault"), 1);
    field.Hit({0, 1}, HitReason::PointExplosion);
    field.Settle();
    // Looks at a cell other than the one struck, since the whole vault must go.
    EXPECT_FALSE(field.Cell({1, 1}).block);
}

TEST(SnakeStick, EachAcceptedBlastBitesOffItsTailAndFreesTheLowestCellOfItsColumn) {
    Playfield field(R"(
        generators: none
        Snake .
        _     .
        _     .
        _     .)");
    EXPECT_EQ(field.Block<SnakeStick>({0, 3}).elements.size(), 4u);
    const auto snake = [&]() -> SnakeStick& { return field.Block<SnakeStick>({0, 3}); };

    // The match must be refused: the count of 3 below leaves room for only one bite, that of the
    // blast, although it strikes two cells.
    field.Hit({0, 3}, HitReason::Matching);
    const auto blast = Blast({{0, 0}, {0, 1}});
    HitAll({{0, 0}, {0, 1}}, blast);
    EXPECT_EQ(snake().elements.size(), 3u);
    EXPECT_FALSE(field.Cell({0, 0}).block);
    EXPECT_TRUE(field.Cell({0, 1}).block);

    // A hit that the snake refuses, its head being out of play, bites nothing.
    field.Cell({0, 3}).isActiveSlot = false;
    EXPECT_EQ(snake().Hit(Blast({{0, 2}})), 0);
    // The head is put back in play before the board is saved and the last bites are dealt.
    field.Cell({0, 3}).isActiveSlot = true;
    EXPECT_EQ(snake().elements.size(), 3u);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Block<SnakeStick>({0, 3}).elements.size(), 3u);
    EXPECT_FALSE(field.Cell({0, 0}).block);

    // Each hit lands on the head, yet the column empties from below until nothing is left.
    for (int left = 3; left > 0; --left) field.Hit({0, 3}, HitReason::PointExplosion);
    field.Settle();
    for (int y = 0; y < 4; ++y) EXPECT_FALSE(field.Cell({0, y}).block) << y;
}
