#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "blockers/locks.h"
#include "blockers/walls.h"
#include "board/contents/simple_chip.h"
#include "board/field_assistant.h"
#include "bombs/area_bomb.h"
#include "bombs/color_bomb.h"
#include "bombs/homing_bomb.h"
#include "bombs/line_bomb.h"
#include "engine/base/time.h"
#include "rules/project.h"
#include "support/playfield.h"

namespace {

/// A board without generators that records which cells bombs clear: every content destroyed by anything but a match.
class BombBoard : public Playfield {
public:
    explicit BombBoard(std::string_view grid, std::string_view settings = "") {
        Play("generators: none\ncolors: r g b y p o\n" + std::string(settings) + std::string(grid));
        Project::onSlotContentPrepareToDestroy.Add([this](ISlotContent& content) {
            if (!HasReason(content.context, HitReason::Matching)) cleared.insert(content.slot->position);
        });
    }

    /// The cleared cells as a grid of the board's size, top row first: x for cleared, . for the others.
    std::string Cleared() const {
        int2 size{0, 0};
        for (const Ref<Slot>& cell : *Slot::all)
            size = {std::max(size.x, cell->x() + 1), std::max(size.y, cell->y() + 1)};
        std::ostringstream grid;
        for (int y = size.y - 1; y >= 0; --y) {
            for (int x = 0; x < size.x; ++x) grid << (x ? " " : "") << (cleared.contains({x, y}) ? 'x' : '.');
            grid << '\n';
        }
        return grid.str();
    }

    struct Less {
        bool operator()(int2 a, int2 b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
    };
    std::set<int2, Less> cleared;
};

/// The same grid written in a test, without its indentation.
std::string Mask(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::string mask;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string cell;
        std::string row;
        while (cells >> cell) row += (row.empty() ? "" : " ") + cell;
        if (!row.empty()) mask += row + '\n';
    }
    return mask;
}

constexpr std::string_view plain7 = R"(
    g b y p o r g
    b y p o r g b
    y p o r g b y
    p o r H r g p
    o r g b y p o
    r g b y p o r
    g b y p o r g)";

/// A partner swapped or tapped together with a bomb, and the cells that the two clear.
struct PartnerCase {
    std::string_view partner;
    std::string_view cleared;
};

}  // namespace

TEST(Bombs, EachBombClearsItsOwnCells) {
    struct Case {
        std::string_view bomb;
        std::string_view cleared;
    };
    const Case cases[] = {
        {"Hb", R"(. . . . . . .
                  . . . . . . .
                  . . . . . . .
                  x x x x x x x
                  . . . . . . .
                  . . . . . . .
                  . . . . . . .)"},
        {"Vb", R"(. . . x . . .
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .)"},
        {"Xb", R"(. . . x . . .
                  . . . x . . .
                  . . . x . . .
                  x x x x x x x
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .)"},
        {"Ab", R"(. . . . . . .
                  . x x x x x .
                  . x x x x x .
                  . x x x x x .
                  . x x x x x .
                  . x x x x x .
                  . . . . . . .)"},
        // A colour bomb of its own colour strikes every gem of it.
        {"CCb", R"(. x . . . . .
                   x . . . . . x
                   . . . . . x .
                   . . . x . . .
                   . . . x . . .
                   . . x . . . .
                   . x . . . . .)"},
        // The tap rule's bombs, tapped: the area bomb takes only its neighbours.
        {"TA", R"(. . . . . . .
                  . . . . . . .
                  . . x x x . .
                  . . x . x . .
                  . . x x x . .
                  . . . . . . .
                  . . . . . . .)"},
        {"TH", R"(. . . . . . .
                  . . . . . . .
                  . . . . . . .
                  x x x . x x x
                  . . . . . . .
                  . . . . . . .
                  . . . . . . .)"},
        {"TV", R"(. . . x . . .
                  . . . x . . .
                  . . . x . . .
                  . . . . . . .
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .)"},
        {"TX", R"(. . . x . . .
                  . . . x . . .
                  . . . x . . .
                  x x x . x x x
                  . . . x . . .
                  . . . x . . .
                  . . . x . . .)"},
        // Its colour is blue, though it answers none.
        {"TCb", R"(. x . . . . .
                   x . . . . . x
                   . . . . . x .
                   . . . . . . .
                   . . . x . . .
                   . . x . . . .
                   . x . . . . .)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.bomb);
        const bool tapped = test.bomb.starts_with('T');
        std::string grid(plain7);
        grid.replace(grid.find('H'), 1, test.bomb);
        BombBoard field(grid, tapped ? "rule: tap\n" : "");
        if (tapped) {
            if (const auto colored = field.Cell({3, 3}).chip().As<IColored>())
                EXPECT_EQ(colored->color(), ItemColor::Unknown);
            field.Tap({3, 3});
        } else {
            field.Hit({3, 3});
        }
        field.Settle();
        EXPECT_EQ(field.Cleared(), Mask(test.cleared));
    }
}

TEST(Bombs, AnAreaBombTakesDownEachFenceOnAnEmptyCellWithinReach) {
    // Each fence stands between two cells of the top row that hold nothing but it, within reach of the bomb.
    BombBoard field(R"(
        _+F> _ . _+F> _
        .    . A .    .
        .    . . .    .)");
    field.Hit({2, 1});
    field.Settle();
    for (const int x : {0, 3}) {
        EXPECT_FALSE(field.Modifier<Barrier>({x, 2})[Side::Right]) << x;
        EXPECT_FALSE(field.Modifier<Barrier>({x + 1, 2})[Side::Left]) << x;
        EXPECT_TRUE(field.Cell({x, 2}).Near(Side::Right)) << x;
    }
}

TEST(Bombs, AHomingBombStrikesTheCellThatTheGoalsWantMost) {
    BombBoard field(R"(
        g r y p
        y M r g
        p y b y)",
                    "goal: colors b=2\n");
    field.Hit({1, 1});
    field.Settle();
    EXPECT_EQ(field.Cleared(), Mask(". . . .\n. x . .\n. . x ."));
    EXPECT_TRUE(RocketChip::stack->empty());
}

TEST(Bombs, AHomingBombLeavesFruitAndWallBlocksAlone) {
    BombBoard field("goal: Ingredients target=1 active=1\n M Pine #\n r g b+E");
    std::vector<int2> aimed;
    for (const auto& [cell, score] : field.Chip<RocketChip>({0, 1}).FindTargets(true)) aimed.push_back(cell->position);
    EXPECT_THAT(aimed, testing::UnorderedElementsAre(int2{0, 0}, int2{1, 0}, int2{2, 0}));
}

TEST(Bombs, AHomingBombCarriesALineBombToTheBagsItOpensMost) {
    // The goal wants the blue gem, but a carried line bomb goes to a bag, and to one with a bag beside it in its row.
    // The green gem has fallen into the bombs' column by the time the line goes off.
    BombBoard field(R"(
        Bag Bag g  Bag
        y   p   o  y
        g   Hr  Mr b)",
                    "goal: colors b=1\n");
    field.Swap({1, 0}, {2, 0});
    field.Settle();
    EXPECT_EQ(field.Cleared(), Mask("x x . x\n. . . .\n. . . ."));

    const auto bags = [&](std::initializer_list<int2> cells) {
        RocketChip::Targets targets;
        for (const int2 cell : cells) targets.emplace_back(Slot::all->Get(cell), 0);
        return targets;
    };
    const auto scores = [](const RocketChip::Targets& targets) {
        std::vector<int> values;
        for (const auto& [cell, score] : targets) values.push_back(score);
        return values;
    };
    // Gems are dropped; each bag gains one for every bag beside it along the lines that the bomb fires.
    const auto all = bags({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
    EXPECT_THAT(scores(RocketChip::FilterByBagAndKey(all, true, false)), testing::ElementsAre(1, 1, 0));
    EXPECT_THAT(scores(RocketChip::FilterByBagAndKey(all, false, true)), testing::ElementsAre(0, 0, 0));
}

TEST(Bombs, LinesPassOverHolesAndSetOffTheBombsInTheirWay) {
    BombBoard field(R"(
        r  g  b  y  p  o  g
        g  r  -  p  o  g  r
        b  y  p  o  -  b  y
        y  p  Vp r  g  Hr g)");
    field.Hit({5, 0});
    field.Settle();
    EXPECT_EQ(field.Cleared(), Mask(". . x . . . .\n. . . . . . .\n. . x . . . .\nx x x x x x x"));
}

/// Two bombs side by side in the middle row of a nine by nine board; the left one is dragged onto the right one. The
/// tap rule's pair of the same kinds, on a tap board, clears the same cells when the right one is tapped.
TEST(Bombs, EachPairClearsMoreThanEitherAlone) {
    struct Case {
        std::string_view first;
        std::string_view second;
        std::string_view cleared;
        std::string_view tapped = "";
    };
    const Case cases[] = {
        {"Hr", "Vr", R"(. . . . . x . . .
                        . . . . . x . . .
                        . . . . . x . . .
                        . . . . . x . . .
                        x x x x . . x x x
                        . . . . . x . . .
                        . . . . . x . . .
                        . . . . . x . . .
                        . . . . . x . . .)",
         "TH TV"},
        // An area bomb with a line bomb: three rows and three columns.
        {"Ar", "Hr", R"(. . . . x x x . .
                        . . . . x x x . .
                        . . . . x x x . .
                        x x x x x x x x x
                        x x x x . . x x x
                        x x x x x x x x x
                        . . . . x x x . .
                        . . . . x x x . .
                        . . . . x x x . .)",
         "TA TH"},
        {"Ar", "Ar", R"(. x x x x x x x x
                        . x x x x x x x x
                        . x x x x x x x x
                        . x x x x x x x x
                        . x x x . . x x x
                        . x x x x x x x x
                        . x x x x x x x x
                        . x x x x x x x x
                        . x x x x x x x x)",
         "TA TA"},
        // Two colour bombs strike everything.
        {"C", "C", R"(x x x x x x x x x
                      x x x x x x x x x
                      x x x x x x x x x
                      x x x x x x x x x
                      x x x x . . x x x
                      x x x x x x x x x
                      x x x x x x x x x
                      x x x x x x x x x
                      x x x x x x x x x)",
         "TC TC"},
    };
    const auto boardWith = [](std::string_view pair) {
        std::string grid;
        for (int y = 8; y >= 0; --y)
            grid += y == 4 ? ". . . . " + std::string(pair) + " . . .\n" : ". . . . . . . . .\n";
        return grid;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.first) + " onto " + std::string(test.second));
        {
            BombBoard field(boardWith(std::string(test.first) + " " + std::string(test.second)));
            field.Swap({4, 4}, {5, 4});
            field.Settle();
            EXPECT_EQ(field.Cleared(), Mask(test.cleared));
        }
        if (test.tapped.empty()) continue;

        SCOPED_TRACE(test.tapped);
        BombBoard tapBoard(boardWith(test.tapped), "rule: tap\n");
        tapBoard.Tap({5, 4});
        tapBoard.Settle();
        EXPECT_EQ(tapBoard.Cleared(), Mask(test.cleared));
        EXPECT_EQ(tapBoard.Moves(), 29);
    }
}

TEST(Bombs, TwoColourBombsClearABoardTallerThanItIsWide) {
    // The waves spread from the partner until they have passed the farthest cell, whichever way the board is long.
    const std::string_view cleared = R"(x x x
                                        x x x
                                        x x x
                                        x x x
                                        x x x
                                        x x x
                                        x x x
                                        x x x
                                        . . x)";
    std::string column;
    for (int y = 8; y > 0; --y) column += ". . .\n";
    {
        BombBoard field(column + "C C .");
        field.Swap({0, 0}, {1, 0});
        field.Settle();
        EXPECT_EQ(field.Cleared(), Mask(cleared));
    }
    BombBoard tapBoard(column + "TC TC .", "rule: tap\n");
    tapBoard.Tap({1, 0});
    tapBoard.Settle();
    EXPECT_EQ(tapBoard.Cleared(), Mask(cleared));
}

TEST(Bombs, TwoColouredColourBombsClearTheWindowOfADeepLevel) {
    // The window is the top three rows of six; the rows below it are out of play and stay as they are. The two bombs
    // go as a match does.
    BombBoard field(R"(
        . .   .
        . .   .
        . CCr CCb
        . .   .
        . .   .
        . .   .)",
                    "window: 3\ngoal: StoneChip count=5\n");
    ASSERT_EQ(field.Session().activeArea, (area{{0, 3}, {3, 3}}));
    field.Swap({1, 3}, {2, 3});
    field.Settle();
    EXPECT_EQ(field.Cleared(), Mask(R"(x x x
                                       x x x
                                       x . .
                                       . . .
                                       . . .
                                       . . .)"));
}

TEST(Bombs, AColourBombTurnsItsColourIntoBombsOfItsPartnersKind) {
    // The red gems are at (0, 3) and (6, 0). The partner is red as well: it changes places with the colour bomb and
    // is struck in (1, 0), while the bomb's cell (1, 1) is left empty.
    const PartnerCase cases[] = {
        {"r", R"(. . . . . . .
                 x . . . . . .
                 . . . . . . .
                 . . . . . . .
                 . x . . . . x)"},
        // Each red cell becomes a cross and goes off, the partner's among them.
        {"Xr", R"(x x . . . . x
                  x x x x x x x
                  x x . . . . x
                  x . . . . . x
                  x x x x x x x)"},
        {"Ar", R"(x x x . . . .
                  x x x . . . .
                  x x x x x x x
                  x . x x x x x
                  x x x x x x x)"},
    };
    for (const PartnerCase& test : cases) {
        SCOPED_TRACE(test.partner);
        BombBoard field("g b y p o g b\nr y p o g b y\no g b y p o g\ny " + std::string(test.partner) +
                        " o g b y p\np C y p o b r");
        field.Swap({1, 0}, {1, 1});
        field.Settle();
        EXPECT_EQ(field.Cleared(), Mask(test.cleared));
        for (const Ref<Slot>& cell : *Slot::all) EXPECT_TRUE(cell->isActiveSlot) << cell->position.ToString();
    }
}

TEST(Bombs, AColourBombSendsAHomingBombFromEachCellOfItsColour) {
    // The three red cells, the partner's among them, each become a moth, and each moth takes one of the three blue
    // gems that the goal wants; none of them stands above a cell that empties, so none has moved by then.
    BombBoard field("g p y b o g y\nr y p o g b y\no g b y p o g\ny Mr o g o y p\np C y p o g r",
                    "goal: colors b=10\n");
    field.Swap({1, 0}, {1, 1});
    field.Settle();
    EXPECT_EQ(field.Cleared(), Mask(R"(. . . x . . .
                                       x . . . . x .
                                       . . x . . . .
                                       . . . . . . .
                                       . x . . . . x)"));
    EXPECT_TRUE(RocketChip::stack->empty());
}

TEST(Bombs, ATappedPrismTurnsItsColourIntoGreyBombsOfItsNeighboursKind) {
    // The red gems are at (0, 3) and (6, 0); the prism keeps red to itself. Both bombs leave their cells for the mix.
    const PartnerCase cases[] = {
        // Each red cell becomes a grey cross that goes off.
        {"TX", R"(x . . . . . x
                  x x x x x x x
                  x . . . . . x
                  x . . . . . x
                  x . x x x x x)"},
        // Each red cell becomes a grey area bomb, which takes its neighbours.
        {"TA", R"(x x . . . . .
                  x x . . . . .
                  x x . . . . .
                  . . . . . x x
                  . . . . . x x)"},
    };
    for (const PartnerCase& test : cases) {
        SCOPED_TRACE(test.partner);
        BombBoard field("g b y p o g b\nr y p o g b y\no g b y p o g\ny " + std::string(test.partner) +
                            " o g b y p\np TCr y p o b r",
                        "rule: tap\n");
        field.Tap({1, 0});
        field.Settle();
        EXPECT_EQ(field.Cleared(), Mask(test.cleared));
        EXPECT_EQ(ILiveContent::Count<IBomb>(), 0);
        EXPECT_EQ(field.Moves(), 29);
    }
}

TEST(Bombs, AColourBombPassesOverGemsBehindANumberedLock) {
    BombBoard field("r+Lockr y b\nr C g");
    field.Swap({1, 0}, {0, 0});
    field.Settle();
    EXPECT_EQ(field.Block<LockBlock>({0, 1}).layer, 5);
    EXPECT_TRUE(field.Cell({0, 1}).chip().Is<SimpleChip>());
}

TEST(Bombs, AColourBombSparesAndFreesAPartnerOfAnotherColour) {
    BombBoard field("g b y\nr Hr p\no CCb g");
    field.Swap({1, 0}, {1, 1});
    field.Settle();
    EXPECT_EQ(field.Cleared(), Mask(". x .\n. . .\n. . ."));
    ASSERT_TRUE(field.Cell({1, 0}).chip().Is<CrossBomb>());
    EXPECT_TRUE(field.Cell({1, 0}).isActiveSlot);
    field.Hit({1, 0});
    field.Settle();
    EXPECT_TRUE(field.cleared.contains({0, 0}));
}

TEST(Bombs, HomingBombsCarryTheirPartnerToTheBestCells) {
    const PartnerCase cases[] = {
        // Two homing bombs fly four ways, to the four blue gems.
        {"M", R"(x . . . . . x
                 . . . . . . .
                 . . . . . . .
                 . . . . . . .
                 x . . . . . x)"},
        // A line bomb is dropped on the one blue gem that the goal wants and goes off there. The gems above the
        // two bombs have fallen meanwhile, for the board does not wait for the flight.
        {"H", R"(x x x . . x x
                 . . . . . . .
                 . . . . . . .
                 . . . . . . .
                 . . . . . . .)"},
        {"A", R"(x x x . . . .
                 x x x . . . .
                 x x x . . . .
                 . . . . . . .
                 . . . . . . .)"},
    };
    for (const PartnerCase& test : cases) {
        SCOPED_TRACE(test.partner);
        const bool four = test.partner == "M";
        const std::string corner = four ? "b" : "r";
        BombBoard field("b g y p o g " + corner + "\ng y p o g y p\ny p o " + std::string(test.partner) +
                            "r Mr o y\np o g y p o g\n" + corner + " g y p o g " + corner,
                        four ? "goal: colors b=5\n" : "goal: colors b=2\n");
        field.Swap({3, 2}, {4, 2});
        field.Settle();
        EXPECT_EQ(field.Cleared(), Mask(test.cleared));
        EXPECT_TRUE(RocketChip::stack->empty());
    }
}

TEST(Bombs, ALineBombEndsOnlyWhenItsLastCellIsStruck) {
    // Slow frames at ten times the speed: the rockets are home long before the last cell.
    BombBoard field("Hr g b y p o g b y p o g");
    field.frameTime = 0.1f;
    Time::SetScale(10);
    field.Hit({0, 0});
    field.Settle();
    Time::SetScale(1);
    EXPECT_EQ(field.cleared.size(), 12u);
}

TEST(Bombs, LeavingInTheMiddleOfAMixLeavesTheNextLevelPlayable) {
    // The grey pairs are the tap rule's, set off by a tap on the right one.
    const std::string_view pairs[] = {"Hr Vr", "Ar Hr", "Ar Ar", "Mr Mb", "Mr Hr", "Mr Ar", "C r",   "C Hr",
                                      "C Ar",  "C Mr",  "C C",   "TH TV", "TA TX", "TA TA", "TC TX", "TC TC"};
    for (const std::string_view pair : pairs) {
        SCOPED_TRACE(pair);
        const bool tapped = pair.starts_with('T');
        BombBoard field(std::string(tapped ? "rule: tap\n" : "") + "goal: colors b=50\n. . . . .\n. . . . .\n. " +
                        std::string(pair) + " . .\n. . . . .\n. . . . .");
        if (tapped)
            field.Tap({2, 2});
        else
            field.Swap({1, 2}, {2, 2});
        field.Run(0.5f);
        ASSERT_FALSE(field.IsWon());
        field.Play("generators: none\nmoves: 5\nr g r\ng r b\nb b g");
        EXPECT_TRUE(ISlotContent::gravityLockers.empty());
        field.Swap({2, 0}, {2, 1});
        field.Settle();
        EXPECT_EQ(field.Moves(), 4);
        EXPECT_TRUE(field.Shows("_ _ _\nr g r\ng r g"));
    }
}
