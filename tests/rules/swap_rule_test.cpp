/*
 * Plays the match-three swap rule on boards written as text, with bombs and mixes that do nothing.
 * SwapBoard registers these, starts the level and then gives the running rule its own bomb shapes
 * and mixes, while events fill its swap count and bomb list. A test drags or strikes chips, lets
 * the board settle, and compares cells, moves and score. Cells count from the lower left, so {1,
 * 0} lies in the last row of the text.
 */
#include <gmock/gmock.h>

#include "board/contents/colored.h"
#include "board/field_assistant.h"
#include "engine/input/input.h"
#include "playtest/board_view.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/swap/match_three_swap_rule.h"
#include "support/playfield.h"

namespace {

using Shape = MatchThreeSwapRule::Combination::Type;
using Swapper = MatchThreeSwapRule;

/// Bombs that do nothing, so that these tests see the rule alone.
class DudBomb : public Colored<IChip>, public IBomb {
    void Explode() override {}
};
class DudLineBomb final : public DudBomb, public ILineBomb {};
class DudColorBomb final : public DudBomb, public IColorBomb {};

class DudMix final : public IChipMix {
    void Prepare(IChip&, IChip&) override {}
    // Takes time but destroys nothing, so what is gone or left after a mix is the rule's own
    // doing.
    Routine Destroying() override { co_await Seconds(0.3f); }
};

/// Ignores its setter.
class Joker final : public IChip, public IColored, public IDestroyable {
    ItemColor color() const override { return ItemColor::Universal; }
};

class Latch final : public IBlock, public IDestroyByInsideChip {
    bool CanItContainChip() const override { return true; }
};

class Glue final : public ISlotModifier, public IModifierBlockChip {};

/// A board without generators, whose rule makes duds.
class SwapBoard : public Playfield {
public:
    // The order matters: types must be known before the templates that name them, and templates
    // before the grid that uses them.
    explicit SwapBoard(const std::string& grid) {
        ComponentTypes& types = ComponentTypes::Current();
        types.Add<DudBomb>();
        types.Add<DudLineBomb>();
        types.Add<DudColorBomb>();
        types.Add<DudMix>();
        types.Add<Joker>();
        types.Add<Latch>();
        types.Add<Glue>();
        Register(R"(
            <template name="Rainbow" extends="Chip"><DudColorBomb/></template>
            <template name="Row" extends="Chip"><DudLineBomb/></template>
            <template name="Column" extends="Chip"><DudLineBomb/></template>
            <template name="Corner" extends="Chip"><DudBomb/></template>
            <template name="Block" extends="Chip"><DudBomb/></template>
            <template name="DudMix"><DudMix/></template>
            <template name="Joker" extends="Chip"><Joker/></template>
            <template name="Latch" extends="Blocker"><Latch/></template>
            <template name="Glue" extends="Modifier"><Glue/></template>)");
        // The board first settles without any of the game's own bombs.
        auto& game = *Content::GetTemplate<Swapper>("MatchThreeSwapRule");
        game.combinations.clear();
        game.bombMixes.clear();
        // The grid comes last, so a test can put settings of its own, such as "moves: 5", ahead of
        // its cells.
        Play(
            "generators: none\ncolors: 6\nJ = Joker\nL = Latch\nGl = Glue\nK = Corner color=any\nW = Rainbow "
            "color=any\n" +
            grid);

        const auto bomb = [](const char* name) { return Content::GetTemplate<IChip>(name); };
        const auto mix = Content::GetTemplate<IChipMix>("DudMix");
        // The first fitting row wins, so larger shapes stand first: five in a line would also
        // satisfy Row, but must become a Rainbow.
        Rule<Swapper>().combinations = {{bomb("Rainbow"), Shape::Horizontal, 5},
                                        {bomb("Corner"), Shape::Cross, 5},
                                        {bomb("Row"), Shape::Horizontal, 4},
                                        {bomb("Column"), Shape::Vertical, 4},
                                        {bomb("Block"), Shape::Square, 4}};
        Rule<Swapper>().bombMixes = {{bomb("Corner"), bomb("Corner"), mix}, {bomb("Corner"), bomb("Rainbow"), mix}};
        Project::onSwapSuccess.Add([this] { ++swaps; });
        Project::onBombGenerated.Add([this](IChip& kind, ISlotContent& made) {
            bombs.push_back(kind.Owner().name + " at " + made.slot->position.ToString());
        });
    }

    /// Between two points given in cells.
    void DragFreely(Vec2 from, Vec2 to) {
        // The size of a cell on the screen is taken from two diagonal neighbours, which gives both
        // axes with their signs. A drag given in cells can then be scaled directly.
        const Vec2 origin = CellOnScreen({0, 0});
        const Vec2 cell = CellOnScreen({1, 1}) - origin;
        Input::QueuePress(origin + from * cell);
        // Frames run between press, move and release, so that the rule meets them one at a time.
        Frames();
        Input::QueueMove(origin + to * cell);
        Frames();
        Input::QueueRelease(origin + to * cell);
        Settle();
    }

    int swaps = 0;
    std::vector<std::string> bombs;
};

TEST(SwapRule, AMatchCostsAMoveAndItsCascadeDoesNot) {
    SwapBoard field(R"(
        moves: 5
        b r y p
        r g r y
        y b b p)");
    field.Swap({1, 2}, {1, 1});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ _ p\n b g y y\n y b b p"));
    EXPECT_EQ(field.Session().score, 60);

    field.Swap({0, 1}, {0, 0});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ _ p\n _ _ _ y\n y g y p"));
    EXPECT_EQ(field.Moves(), 3);

    // Swapping the lowest two puts three reds in the left column. When they go, the blue on top
    // falls from row 4 to row 1, beside two more blues. Both lines score, 2 x 60, but the move
    // count drops once.
    field.Play("generators: none\nmoves: 5\n b - -\n r - -\n r - -\n g b b\n r y p");
    field.Swap({0, 0}, {0, 1});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ - -\n _ - -\n _ - -\n _ _ _\n g y p"));
    EXPECT_EQ(field.Session().score, 120);
    EXPECT_EQ(field.Moves(), 4);
}

TEST(SwapRule, ASwapThatMayNotStandChangesNothing) {
    // In the second grid a swapped chip is glued, which bars the swap itself. In the third the
    // swapped chips are free, but a red needed for the line is glued and does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"no match", "b g y\n r y r"},
        {"a held chip", "b r+Gl y\n r g r"},
        {"a held chip breaks the line", "b r y\n r+Gl g r"},
        {"an empty cell", "b _ y\n g r y"},
    };
    for (const auto& [why, grid] : cases) {
        SCOPED_TRACE(why);
        SwapBoard field(grid);
        const std::string before = field.Board();
        field.Swap({1, 0}, {1, 1});
        field.Settle();
        EXPECT_EQ(field.Board(), before);
        EXPECT_EQ(field.Moves(), 30);
        EXPECT_EQ(field.swaps, 0);
        EXPECT_EQ(field.Chip({1, 0}).Owner().LocalPosition(), Vec2(0));
    }
}

TEST(SwapRule, OnlyADragOfOverHalfACellFromTheBoardSwaps) {
    SwapBoard field("b r y\n r g r");
    field.DragFreely({1, 1}, {1, 0.55f});
    field.DragFreely({1, 4}, {1, 3});  // off the board, while the cell pressed before might still be remembered
    *Slot::interactive = std::vector<int2>{{1, 1}};
    // The partner cell (1, 0) is not in the interactive list, so a drag of full length is barred
    // as well.
    field.DragFreely({1, 1}, {1, 0});
    EXPECT_EQ(field.swaps, 0);

    Slot::interactive->reset();
    // Neither axis passes half a cell, but the way does: 0.3 and 0.5 give about 0.58. The larger
    // part points down, so the red goes to (1, 0).
    field.DragFreely({1, 1}, {1.3f, 0.5f});
    EXPECT_EQ(field.swaps, 1);
}

TEST(SwapRule, ADiagonalDragSwapsToTheRightUnlessThatChipIsHeld) {
    const std::pair<const char*, const char*> cases[] = {
        {"g r b\n y r r\n r p g", "g _ b\n y _ r\n p _ g"},
        {"g r b\n y r r\n r p+Gl g", "_ _ _\n g r b\n y ? g"},
    };
    for (const auto& [grid, after] : cases) {
        SCOPED_TRACE(grid);
        SwapBoard field(grid);
        // Straight to the rule, since the screen would not keep the angle at exactly 45 degrees.
        const Vec2 start = FieldAssistant::CellPosition({0, 0});
        // The drag has equal parts right and up. Going right, red lands under two more reds and
        // clears the column; where that neighbour is held, it goes up and completes the middle
        // row. No release is sent, as the drag alone starts the swap.
        field.Rule().Control(true, true, false, start);
        field.Rule().Control(false, true, false, start + Vec2(0.4f));
        field.Settle();
        EXPECT_EQ(field.swaps, 1);
        EXPECT_TRUE(field.Shows(after));
    }
}

TEST(SwapRule, ShapesEarnTheFirstBombThatFitsInTheSwappedCell) {
    struct Case {
        const char* grid;
        int2 from;
        int2 to;
        const char* bomb;
    };
    // The bomb belongs in the cell the moved red enters. In the fourth grid a row and a column of
    // three share that cell, five gems in all, which makes a Corner. In the last, three over two
    // are neither five across nor a cross, so Block is the first row to fit.
    const Case cases[] = {
        {"b r y b\n r g r r", {1, 1}, {1, 0}, "Row at (1, 0)"},
        {"r b\n r y\n g r\n r b", {1, 1}, {0, 1}, "Column at (0, 1)"},
        {"b y r b y\n r r g r r", {2, 1}, {2, 0}, "Rainbow at (2, 0)"},
        {"y r b y\n b r y b\n r g r r", {0, 0}, {1, 0}, "Corner at (1, 0)"},
        {"r r b\n r g r", {2, 0}, {1, 0}, "Block at (1, 0)"},
        {"b r y\n r g r\n r r b", {1, 2}, {1, 1}, "Block at (1, 1)"},  // five, but only three wide
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.grid);
        SwapBoard field(test.grid);
        field.Swap(test.from, test.to);
        field.Settle();
        EXPECT_THAT(field.bombs, testing::ElementsAre(test.bomb));
        const auto made = ILiveContent::GetAll<DudBomb>();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->color(), ItemColor::Red);
        for (const auto& slot : *Slot::all) EXPECT_TRUE(slot->isActiveSlot);
    }
}

TEST(SwapRule, ACellWhoseChipIsLostOnTheWayToTheBombTakesPartAgain) {
    SwapBoard field("b r y b\n r g r r");
    field.Swap({1, 1}, {1, 0});
    // Waits until the far red is being gathered into the bomb, which switches its cell off, and
    // then takes the chip away. The cell must come back on even though that chip does not arrive.
    ASSERT_TRUE(field.RunUntil([&] { return !field.Cell({3, 0}).isActiveSlot; }, 1));
    field.Chip({3, 0}).Hide();
    field.Settle();
    EXPECT_THAT(field.bombs, testing::ElementsAre("Row at (1, 0)"));
    for (const auto& slot : *Slot::all) EXPECT_TRUE(slot->isActiveSlot) << slot->position.ToString();
}

TEST(SwapRule, AMatchThatMakesABombCountsEachChipOnce) {
    SwapBoard field("goal: colors r=10\n b r y b\n r g r r");
    int announced = 0;
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent&) { ++announced; });
    field.Swap({1, 1}, {1, 0});
    field.Settle();
    EXPECT_EQ(announced, 4);
}

TEST(SwapRule, AChipOfEveryColourJoinsItsBestMatch) {
    // The joker could join a row of three with the reds or a column of four with the blues. The
    // longer line takes it and the reds stay. This happens while the constructor plays the board.
    SwapBoard field("g b y\n y b g\n r J r\n p b p");
    EXPECT_TRUE(field.Shows("g _ y\n y _ g\n r _ r\n p _ p"));
}

TEST(SwapRule, LockedChipsMatchOnlyWithAFreeOne) {
    EXPECT_EQ(SwapBoard("r+L r+L r+L").Rule<Swapper>().FindSolutions().size(), 0u);

    SwapBoard field("r+L r+L g");
    // Repainted and asked at once, before a frame lets the rule clear the line. One free red is
    // enough to bring in the two locked ones.
    field.Cell({2, 0}).Repaint(ItemColor::Red);
    EXPECT_EQ(field.Rule<Swapper>().FindSolutions().size(), 3u);
}

TEST(SwapRule, FindsEveryMoveAndLeavesTheBoardAsItWas) {
    SwapBoard field("b r y Kp\n r g r Ko");
    const std::string before = field.Board();
    std::vector<std::string> found;
    for (const Swapper::Move& move : field.Rule<Swapper>().FindMoves())
        found.push_back(move.from.ToString() + move.to.ToString() + std::to_string(move.potencial));
    // The red swap is worth the three gems of its line. The two Corner bombs mix without a line
    // and count 1000. Either pair of cells is listed in one direction, not both.
    EXPECT_THAT(found, testing::ElementsAre("(1, 0)(1, 1)3", "(3, 0)(3, 1)1000"));
    EXPECT_EQ(field.Board(), before);
}

TEST(SwapRule, BombsThatMixNeedNoMatch) {
    SwapBoard both("Kr Kb g");
    both.Swap({0, 0}, {1, 0});
    both.Settle();
    EXPECT_TRUE(both.Shows("_ _ g"));
    EXPECT_EQ(both.Moves(), 29);
}

TEST(SwapRule, AColourBombLeavesItsPartnerInItsOwnCellWhicheverIsDragged) {
    for (const int2 pressed : {int2{0, 0}, int2{1, 0}}) {
        SwapBoard field("Wr Kb g");
        // 1 - pressed.x names the other cell, so the pair is dragged from either side. Both ways
        // the Corner must end where the Rainbow stood, at (0, 0).
        field.Swap(pressed, {1 - pressed.x, 0});
        field.Settle();
        EXPECT_EQ(field.Chip({0, 0}).Owner().name, "Corner");
        EXPECT_FALSE(field.Cell({1, 0}).chip());
        EXPECT_EQ(field.Moves(), 29);
    }
}

TEST(BombMix, TheOrderOfItsBombsNeverMatters) {
    SwapBoard field("r g");
    const auto bomb = [](const char* name) { return Content::GetTemplate<IChip>(name); };
    const BombMix mixes[] = {{bomb("Corner"), bomb("Rainbow"), {}}, {bomb("Rainbow"), bomb("Corner"), {}}};
    // One object serves as equality and, with a single argument, as hash. Pairs that compare equal
    // in either order must hash alike, or a hashed lookup could miss the reversed one.
    const BombMix::Comparer same;
    EXPECT_TRUE(same(mixes[0], mixes[1]));
    EXPECT_EQ(same(mixes[0]), same(mixes[1]));
    EXPECT_FALSE(same(mixes[0], BombMix{bomb("Corner"), bomb("Corner"), {}}));
}

TEST(SwapRule, IsCalledOffWhenAChipDiesOnTheWay) {
    struct Case {
        const char* why;
        const char* grid;
        int2 from;
        int2 to;
        int2 struck;
        const char* after;
    };
    const Case cases[] = {
        // The red one falls into the gap and makes its line by itself.
        {"the partner dies", "b r y\n r g r", {1, 1}, {1, 0}, {1, 0}, "_ _ _\n b _ y"},
        {"the partner dies beside it", "b g y\n r y b", {0, 0}, {1, 0}, {1, 0}, "b _ y\n r g b"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        SwapBoard field(test.grid);
        field.Swap(test.from, test.to);
        // The swap must still be running when the partner goes; a later strike would test a
        // finished one.
        ASSERT_TRUE(field.Rule().IsMoveUnderWay());
        field.Chip(test.struck).Hide();
        ++field.Rule().matchDate;  // which wakes the board, as a blast does
        field.Settle();
        EXPECT_TRUE(field.Shows(test.after));
        EXPECT_EQ(field.Moves(), 30);
        EXPECT_EQ(field.swaps, 0);
        for (const auto& chip : ILiveContent::GetAll<IChip>()) EXPECT_EQ(chip->Owner().LocalPosition(), Vec2(0));
    }
}

TEST(SwapRule, ASwapDuringACascadeMakesItsBombOnce) {
    SwapBoard field("b r y b - p\n y g b y - o\n b r y b - p\n r g r r - o");
    // Column 5 stands apart behind the gap, so the hit starts a fall there without touching the
    // reds. The swap made meanwhile must give one bomb for one move.
    field.Hit({5, 0});
    ASSERT_TRUE(field.RunUntil([&] { return field.Rule().GetMode() == PlayingMode::Gravity; }));
    field.Swap({1, 1}, {1, 0});
    field.Settle();
    EXPECT_THAT(field.bombs, testing::ElementsAre("Row at (1, 0)"));
    EXPECT_EQ(field.Moves(), 29);
}

TEST(SwapRule, HintsAfterTenQuietSeconds) {
    SwapBoard field("b r y\n r g r\n y b p");
    const auto isHinted = [&](int2 cell) { return field.Chip(cell).Owner().Find("TouchGuide")->ActiveSelf(); };
    field.Run(9);
    EXPECT_FALSE(isHinted({1, 2}));
    field.Run(1.1f);
    // Just past ten seconds, 9 + 1.1, the three reds that would form the line are marked, while
    // the green at (1, 1) that gives way is not.
    EXPECT_TRUE(isHinted({1, 2}) && isHinted({0, 1}) && isHinted({2, 1}));
    EXPECT_FALSE(isHinted({1, 1}));
}

TEST(SwapRule, DealsBoardsWithoutALine) {
    Playfield field;
    field.Play("colors: 4\ngenerators: none\n. . . . . .\n. . r r . .\n. . . . . .\n. . . . . .\n. . . . . .");
    const LevelDesign design = *LevelAssistant::main->GetDesign(1);
    for (int deal = 0; deal < 30; ++deal) {
        SessionAssistant::main->StartSession(design);
        // Squares are left out because this test is about lines. A new session is started for each
        // deal, so the switch is set again. The question comes before Frames, or the rule could
        // clear a dealt line unseen.
        field.Rule<Swapper>().squares = false;
        EXPECT_FALSE(field.Rule().IsThereAnySolutions()) << field.Board();
        field.Frames();
    }
}

}  // namespace
