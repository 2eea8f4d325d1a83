/*
 * Checks what lies on the edges of cells and what extends the board: fences, walls and arrows that
 * grow new cells. A fence is known to both cells it parts, and Near gives nothing across it, so
 * chips do not fall through. The tests strike a fence with groups of cells, then Pass and Settle
 * to see whether a chip drops. The arrow tests check the grown cell's contents and that the rest
 * of the board keeps its rules.
 */
#include <gmock/gmock.h>

#include "blockers/blocker_fixtures.h"
#include "blockers/floors.h"
#include "blockers/walls.h"
#include "board/meshes/slot_renderer.h"
#include "core/content/content.h"
#include "rules/level_rule.h"

namespace {

// Builds a blast that knows which cells it reached, which a fence needs to tell whether the blast
// crossed it. The cells have to exist on the board.
HitContextPtr Blast(const std::vector<int2>& cells) {
    std::vector<Ref<Slot>> group;
    for (const int2 cell : cells) group.push_back(Slot::HasSlot(cell));
    return HitContext::Make(group, HitReason::BombExplosion);
}

}  // namespace

TEST(Barrier, OnlyABlastThatReachesAcrossAFenceTakesItDownOnBothSides) {
    Playfield field(R"(
        generators: none
        g    .
        _+F^ .)");
    Barrier& fence = field.Modifier<Barrier>({0, 0});
    // The drawing puts the fence on top of {0, 0}; the cell above has to know it as its bottom
    // side. Just one of the two shows it, so it is not drawn twice.
    EXPECT_TRUE(field.Modifier<Barrier>({0, 1})[Side::Bottom]);
    EXPECT_TRUE(fence.Owner().Find("Top")->ActiveSelf());
    EXPECT_FALSE(field.Modifier<Barrier>({0, 1}).Owner().Find("Bottom")->ActiveSelf());
    EXPECT_FALSE(field.Cell({0, 1}).Near(Side::Bottom));

    // Three hits in vain: a match, a blast holding only the near cell, and one holding neither the
    // far cell nor the near one.
    fence.Hit(HitContext::Make(Ref<Slot>(field.Cell({0, 1})), HitReason::Matching));
    fence.Hit(Blast({{0, 0}}));
    fence.Hit(Blast({{1, 0}}));
    field.Settle();
    EXPECT_TRUE(fence[Side::Top]);
    EXPECT_TRUE(field.Cell({0, 1}).chip());
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_FALSE(field.Cell({0, 1}).Near(Side::Bottom));

    // This group holds both cells of the edge. The hit goes to one modifier, but the fence has to
    // fall on both sides.
    field.Modifier<Barrier>({0, 0}).Hit(Blast({{0, 0}, {0, 1}}));
    EXPECT_FALSE(field.Modifier<Barrier>({0, 0})[Side::Top]);
    EXPECT_FALSE(field.Modifier<Barrier>({0, 1})[Side::Bottom]);
    EXPECT_FALSE(field.Modifier<Barrier>({0, 0}).Owner().Find("Top")->ActiveSelf());
    field.Pass();
    field.Settle();
    // With the way open, the green chip falls from {0, 1} into the empty cell below.
    EXPECT_FALSE(field.Cell({0, 1}).chip());
    EXPECT_TRUE(field.Cell({0, 0}).chip());
}

TEST(Barrier, ABlastWithoutAGroupTakesDownEveryFence) {
    Playfield field("generators: none\n r g+F>+F< b");
    // The context names no cells, so both fences of the middle cell fall, and the neighbours lose
    // their sides of them as well.
    field.Modifier<Barrier>({1, 0}).Hit(HitContext::Make(HitReason::BombExplosion));
    EXPECT_FALSE(field.Modifier<Barrier>({1, 0})[Side::Left]);
    EXPECT_FALSE(field.Modifier<Barrier>({1, 0})[Side::Right]);
    EXPECT_FALSE(field.Modifier<Barrier>({2, 0})[Side::Left]);
    EXPECT_FALSE(field.Modifier<Barrier>({0, 0})[Side::Right]);
    EXPECT_TRUE(field.Cell({0, 0}).Near(Side::Right));
}

TEST(Barrier, AFenceOutsideADeepLevelsFirstWindowHoldsOnceTheWindowComesDown) {
    Playfield field(R"(
        generators: none
        window: 3
        goal: StoneChip count=5
        . .
        . .
        . .
        . .
        r .
        _+F^ .)");
    // The window shows the upper three of six rows, so the fence between y = 0 and y = 1 starts
    // out of play.
    ASSERT_FALSE(field.Cell({0, 1}).isActiveSlot);
    EXPECT_FALSE(field.Cell({0, 1}).Near(Side::Bottom));
    EXPECT_FALSE(field.Cell({0, 0}).Near(Side::Top));

    field.Session().deepIndex = 0;
    field.Session().activeArea = {{0, 0}, {2, 3}};
    // Has to follow the change of the area, as the cells take their active state from it here.
    Slot::CalculateActiveSlots();
    field.Pass();
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 1}).chip());
    EXPECT_FALSE(field.Cell({0, 0}).chip());
}

TEST(Barrier, AFallenFenceLeavesAWallOnTheSameEdgeStanding) {
    Playfield field(R"(
        generators: none
        r+Wv+Fv .
        _       .)");
    field.Modifier<Barrier>({0, 1}).Hit(Blast({{0, 1}, {0, 0}}));
    EXPECT_FALSE(field.Modifier<Barrier>({0, 1})[Side::Bottom]);
    field.Pass();
    field.Settle();
    // Wall and fence share this edge. The fence is gone, but the wall alone still parts the cells,
    // and the red chip stays up.
    EXPECT_FALSE(field.Cell({0, 1}).Near(Side::Bottom));
    EXPECT_TRUE(field.Cell({0, 1}).chip());
    EXPECT_FALSE(field.Cell({0, 0}).chip());
}

TEST(ExtendableModifier, AStruckGemOnItGrowsTheBoardAndMovesItOnKeepingFencesAndTheTutorialsCells) {
    Playfield field(R"(
        generators: none
        r    g  r+Grow>+Z -  -
        g+F^ r  b         -  -)");
    *Slot::interactive = std::vector<int2>{{1, 1}, {1, 0}};
    // The swap makes r r r on the upper row, which strikes the gem on the arrow at {2, 1} and
    // grows {3, 1}.
    field.Swap({1, 1}, {1, 0});
    field.Settle();

    const Slot& grown = field.Cell({3, 1});
    EXPECT_EQ(grown.GetModifier<ExtendableModifier>()->MoveDirection(), Side::Right);
    EXPECT_TRUE(grown.isActiveSlot);
    EXPECT_FALSE(field.Cell({2, 1}).GetModifier<ExtendableModifier>());
    // The new cell gets a tile like the one it grew from, but a bare one.
    EXPECT_FALSE(grown.GetModifier<Tile>()->IsPainted());
    EXPECT_TRUE(grown.chip());
    // Growing must not open the fence drawn on {0, 0}, nor let the player touch a cell outside the
    // two listed.
    EXPECT_FALSE(field.Cell({0, 0}).Near(Side::Top));
    EXPECT_FALSE(Slot::IsInteractive(Slot::HasSlot({0, 0})));

    // The board is still drawn by a single renderer, which now includes the new cell.
    const auto board = ILiveContent::GetAll<SlotRenderer>({}, field.Rule().slotRenderer);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_THAT(board[0]->slots, testing::Contains(int2{3, 1}));
    EXPECT_TRUE(field.SurvivesSaving());
}

TEST(ExtendableModifier, TheCellItGrewComesBackWithItsContentFromASavedSession) {
    Playfield field("generators: none\n r+Grow>+Z -  -");
    field.Hit({0, 0});
    field.Settle();
    // The grown board is kept as text, to be compared whole with the one that comes back.
    const std::string board = field.Board();
    ASSERT_TRUE(Slot::HasSlot({1, 0})) << board;

    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Board(), board);
    ASSERT_TRUE(Slot::HasSlot({1, 0}));
    const Slot& grown = field.Cell({1, 0});
    EXPECT_EQ(grown.GetModifier<ExtendableModifier>()->MoveDirection(), Side::Right);
    EXPECT_FALSE(grown.GetModifier<Tile>()->IsPainted());
    EXPECT_TRUE(grown.chip());
    EXPECT_FALSE(field.Cell({0, 0}).GetModifier<ExtendableModifier>());
}

TEST(ExtendableModifier, VanishesWhereTheBoardGoesOnAndGrowsOnlyFromAGemIntoTheLevelsGrid) {
    Playfield field("generators: none\n . r+Grow< _+Grow> -");
    // The arrow points left at a cell that already exists, so it is gone from the start.
    EXPECT_FALSE(field.Cell({1, 0}).GetModifier<ExtendableModifier>());
    field.Hit({2, 0}, HitReason::BombExplosion);
    field.Settle();
    // No gem stands on the arrow at {2, 0}, so the blast grows nothing.
    EXPECT_FALSE(Slot::HasSlot({3, 0}));

    // The last cell of the grid gets no arrow, and an arrow there grows nothing.
    field.Play("generators: none\n r+Grow> - \n g b+Grow>");
    field.Hit({0, 1});
    field.Hit({1, 0});
    field.Settle();
    EXPECT_TRUE(Slot::HasSlot({1, 1}));
    // The grid is two cells wide, so {1, 1} is its last column and the arrow does not move on to
    // it.
    EXPECT_FALSE(field.Cell({1, 1}).GetModifier<ExtendableModifier>());
    EXPECT_FALSE(Slot::HasSlot({2, 0}));
    // The arrow at {1, 0} points out of the grid: its gem was struck, but no cell appears and the
    // arrow stays.
    EXPECT_TRUE(field.Cell({1, 0}).GetModifier<ExtendableModifier>());
}
