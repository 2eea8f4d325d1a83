/*
 * Plays the chain rule through simulated presses, drags and releases on small boards written as
 * text, and checks what is lit, struck, paid and left behind. Most tests go through ChainBoard,
 * which splits a drag into Hold, DragOn and LetGo so that the state of a chain can be read while
 * it is still held. Grid rows are written from the top, but cells count from the bottom left, so
 * (0, 0) is the first cell of the last row.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "blockers/locks.h"
#include "board/contents/chip.h"
#include "board/effects/collection_effect.h"
#include "core/content/content.h"
#include "engine/base/time.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text/text.h"
#include "engine/input/input.h"
#include "playtest/board_view.h"
#include "rules/chain/colored_background.h"
#include "rules/chain/line.h"
#include "rules/chain/match_chain_rule.h"
#include "rules/host/level_host.h"
#include "rules/project.h"
#include "support/playfield.h"

namespace {

using Chainer = MatchChainRule;

// A bomb whose explosion does nothing, so a test can count bombs and read their colour without one
// changing the board.
class DudChainBomb final : public IChip, public IBomb, public IColored {
    void Explode() override {}
};

// Writes into a list owned by the board, because the host owns this object and the test has no
// handle to it.
class ChainPraise final : public IPraise {
public:
    explicit ChainPraise(std::vector<std::string>& heard) : heard(heard) {}
    void Play(std::string_view name) override { heard.emplace_back(name); }

private:
    std::vector<std::string>& heard;
};

/// A chain board without generators, whose chains send no bombs unless a test asks. It notes which cells are
/// struck, and when.
class ChainBoard : public Playfield {
public:
    // The order matters: the component type has to be known before the template that names it is
    // registered, and the rule whose combinations are cleared exists only once Play has started
    // the level. Listening begins last, so nothing that happens during the start is noted as
    // struck.
    explicit ChainBoard(const std::string& grid) {
        ComponentTypes::Current().Add<DudChainBomb>();
        Register(R"(<template name="Dud" extends="Chip"><DudChainBomb/></template>)");
        LevelHost::Get().praise = std::make_unique<ChainPraise>(praise);
        Play("rule: chain\ngenerators: none\ncolors: 6\n" + grid);
        Rule<Chainer>().combinations.clear();
        Project::onSlotContentPrepareToDestroy.Add([this](ISlotContent& content) {
            struck.push_back(content.slot->position.ToString());
            times.push_back(Time::Now());
        });
    }

    /// Presses and drags without letting go.
    void Hold(const std::vector<int2>& cells) {
        Input::QueuePress(CellOnScreen(cells.front()));
        Frames(2);
        last = cells.front();
        DragOn({cells.begin() + 1, cells.end()});
    }

    void DragOn(const std::vector<int2>& cells) {
        // Frames run after each move, so that every cell is seen as a separate step of the drag
        // instead of the pointer jumping to the last one. The position is kept for LetGo, which
        // has to release where the pointer is.
        for (const int2 cell : cells) {
            Input::QueueMove(CellOnScreen(cell));
            Frames(2);
            last = cell;
        }
    }

    void LetGo() {
        Input::QueueRelease(CellOnScreen(last));
        Settle();
    }

    // The cells come in the order of Slot::all, not in that of the chain; Stack() on the rule
    // gives the chain's own order.
    std::vector<std::string> Pressed() const {
        std::vector<std::string> pressed;
        for (const Ref<Slot>& cell : *Slot::all)
            if (cell->isPressed) pressed.push_back(cell->position.ToString());
        return pressed;
    }

    int2 last;
    std::vector<std::string> struck;
    std::vector<double> times;
    std::vector<std::string> praise;
};

// The whole life of an ordinary chain: lit and drawn while held, then struck from the last cell to
// the first, about 0.05 s apart. It costs one move of 30 however many gems it takes, and with no
// generators the top row falls into the gap and leaves the top empty.
TEST(ChainRule, AReleasedChainBreaksFromItsEndBackToItsStart) {
    ChainBoard field(R"(
        g b y
        r r r
        b g y)");
    field.Hold({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_THAT(field.Pressed(), testing::ElementsAre("(0, 1)", "(1, 1)", "(2, 1)"));
    EXPECT_EQ(field.Rule<Chainer>().line->Points().size(), 3u);
    field.LetGo();

    EXPECT_THAT(field.struck, testing::ElementsAre("(2, 1)", "(1, 1)", "(0, 1)"));
    EXPECT_NEAR(field.times[1] - field.times[0], 0.05, 0.02);
    EXPECT_EQ(field.Moves(), 29);
    EXPECT_TRUE(field.Shows("_ _ _\n g b y\n b g y"));
    EXPECT_TRUE(field.Pressed().empty());
    EXPECT_TRUE(field.Rule<Chainer>().line->Points().empty());
}

TEST(ChainRule, TheChainTakesOnlyTouchingCellsOfItsColour) {
    struct Case {
        const char* drag;
        std::vector<int2> cells;
        std::vector<std::string> chain;
    };
    // In the grid below, (2, 1) is green, so the drag across the gap can gain just the red (1, 1)
    // on the way. The diagonal case ends on a red cell, (2, 0), whose two neighbours towards the
    // chain, (2, 1) and (1, 0), are green: its colour fits and its place alone keeps it out.
    const Case cases[] = {
        {"a cell of another colour", {{0, 1}, {1, 1}, {1, 2}}, {"(0, 1)", "(1, 1)"}},
        {"back to the one before the last", {{0, 1}, {1, 1}, {0, 1}}, {"(0, 1)"}},
        {"across a gap it is pulled back to the next cell", {{0, 1}, {2, 1}}, {"(0, 1)", "(1, 1)"}},
        {"along a diagonal", {{0, 1}, {1, 1}, {2, 0}}, {"(0, 1)", "(1, 1)"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.drag);
        ChainBoard field("g b y\n r r g\n b g r");
        field.Hold(test.cells);
        std::vector<std::string> chain;
        for (const Ref<Slot>& cell : field.Rule<Chainer>().Stack()) chain.push_back(cell->position.ToString());
        EXPECT_EQ(chain, test.chain);
        // Both orders agree here because the expected chains run from left to right in one row.
        EXPECT_EQ(field.Pressed(), test.chain);
        field.LetGo();
    }
}

TEST(ChainRule, ALoneCellOrABusyBoardCostsNothing) {
    ChainBoard field("g b y\n r r g\n b g y");
    field.Hold({{0, 1}});
    field.LetGo();
    EXPECT_EQ(field.Moves(), 30);
    EXPECT_TRUE(field.Pressed().empty());

    // Any mode in which the rule is not waiting for input would do; a press made now must not
    // start a chain that comes alive later.
    field.Rule().SetMode(PlayingMode::Matching);
    field.Hold({{0, 1}, {1, 1}});
    EXPECT_TRUE(field.Rule<Chainer>().Stack().empty());
    field.LetGo();
    EXPECT_EQ(field.Moves(), 30);
}

// The grid has eight reds: six on the dragged path, (3, 1) as the seventh, and (2, 2), which
// touches no cell of the chain. Reaching seven lights that last one too, so the count jumps from 6
// to 8.
TEST(ChainRule, ALongChainClearsItsWholeColourAtOnce) {
    ChainBoard field(R"(
        r b r y
        r b g r
        r r r r)");
    int superMatches = 0;
    Project::onSuperMatch.Add([&] { ++superMatches; });
    field.Hold({{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(field.Pressed().size(), 6u);
    field.DragOn({{3, 1}});  // the seventh lights the red that the chain never reached
    EXPECT_EQ(field.Pressed().size(), 8u);
    EXPECT_THAT(field.Pressed(), testing::Contains("(2, 2)"));
    field.LetGo();

    EXPECT_EQ(field.struck.size(), 8u);
    // An exact comparison is right here: a long chain strikes its cells in the same frame, without
    // the step between cells that an ordinary one has.
    EXPECT_EQ(field.times.front(), field.times.back());
    EXPECT_EQ(superMatches, 1);
    EXPECT_THAT(field.praise, testing::Contains("LongLine1"));
    EXPECT_EQ(field.Moves(), 29);
    ASSERT_TRUE(field.SurvivesSaving());
    // The rule is fetched again after saving, so this shows that the run of long chains is part of
    // the saved state.
    EXPECT_EQ(field.Rule<Chainer>().LongLineTrick(), 1);

    // The two blues of the second column have dropped by now to (1, 0) and (1, 1), which makes a
    // chain of two.
    field.Drag({{1, 0}, {1, 1}});  // an ordinary chain ends the run of long ones
    field.Settle();
    EXPECT_EQ(field.Rule<Chainer>().LongLineTrick(), 0);
}

TEST(ChainRule, AChainOfTheRightShapeSendsItsBombToAPlainGem) {
    ChainBoard field(R"(
        g b y
        r r r
        b g y)");
    Chainer& rule = field.Rule<Chainer>();
    // Set after the constructor, which emptied the list. With one row in it, three cells in a line
    // are enough for a bomb.
    rule.combinations = {{.bomb = Content::GetTemplate<IChip>("Dud"), .minCount = 3, .minHCount = 3}};
    rule.bombEmittionEffect = Content::GetTemplate<CollectionFlight>("ChainBombFlight");
    field.Drag({{0, 1}, {1, 1}, {2, 1}});
    // Waiting for the flight first proves that the bomb is carried over by the effect; after
    // Settle the flight would be gone and could not be seen.
    ASSERT_TRUE(field.RunUntil([] { return ILiveContent::Contains<CollectionFlight>(); }));
    field.Settle();

    const auto bombs = ILiveContent::GetAll<DudChainBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->color(), ItemColor::Red);
    EXPECT_EQ(bombs[0]->birthDate, -1);
    // Nine gems less the three of the chain: the bomb replaces a gem that was left and adds none.
    EXPECT_EQ(ILiveContent::Count<IChip>(), 6);
    EXPECT_EQ(rule.GetStackColor(), ItemColor::Unknown);
}

TEST(ChainRule, EachShapeOfChainSendsItsBombInTheChainsColour) {
    struct Case {
        const char* grid;
        std::vector<int2> chain;
        const char* bomb;
    };
    const Case cases[] = {
        {"r r r r r r\n g b y g b y", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, "HorizontalBomb"},
        {"r g\n r b\n r y\n r g\n r b\n r y", {{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}, "VerticalBomb"},
        // Seven or more light every gem of their colour, and those are what is measured.
        {"r r r g\n r r r b\n r r r g", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}, "SimpleBomb"},
        {"r r r r g\n r r r r b\n r r r r y",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}},
         "ColoredNodeBomb"},
        // Five in a row are too few for a line.
        {"r r r r r g\n g b y g b y", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.grid);
        // A plain Playfield, since ChainBoard would clear the combinations that are being tested
        // here.
        Playfield field(std::string("rule: chain\ngenerators: none\ncolors: 6\n") + test.grid);
        field.Drag(test.chain);
        field.Settle();

        const auto bombs = ILiveContent::GetAll<IBomb>();
        // A null name stands for a chain that earns no bomb.
        if (!test.bomb) {
            EXPECT_TRUE(bombs.empty());
            continue;
        }
        ASSERT_EQ(bombs.size(), 1u);
        const IChip& bomb = *bombs[0].As<IChip>();
        EXPECT_EQ(bomb.original->name, test.bomb);
        EXPECT_EQ(bomb.colored()->color(), ItemColor::Red);
    }
}

TEST(ChainRule, APearlShowsTheColourOfTheChainThatHoldsIt) {
    ChainBoard field("Pearl g g\n b r y");
    // Looks the chip up anew at each call, so it reads the picture as it is at that moment.
    const auto look = [&] { return field.Chip({0, 1}).Owner().Find("Icon")->GetComponent<Sprite>()->picture; };
    field.Hold({{0, 1}, {1, 1}});
    EXPECT_EQ(look(), Picture::Named("chips/pearl_green"));
    // Just the picture changes. The pearl stays universal, or it could not join a chain of another
    // colour later.
    EXPECT_EQ(field.Chip({0, 1}).colored()->color(), ItemColor::Universal);
    field.DragOn({{0, 1}});  // back to the pearl alone, whose chain has no colour yet
    EXPECT_EQ(look(), Picture::Named("chips/pearl"));
    field.DragOn({{1, 1}});
    EXPECT_EQ(look(), Picture::Named("chips/pearl_green"));
    field.DragOn({{0, 1}});
    // The chain is down to the pearl alone, so letting go breaks nothing and the pearl is still
    // there to be looked at.
    field.LetGo();
    EXPECT_EQ(look(), Picture::Named("chips/pearl"));
}

TEST(ChainRule, ChainsAreMeasuredInRowsAndColumns) {
    struct Case {
        const char* shape;
        std::vector<int2> cells;
        Chainer::Combination row;
        bool fits;
    };
    // An empty row wants at least four cells. Whether it asks for wide or tall is decided by vert:
    // four by one fails as tall, while the two by two square passes, since a tie counts as tall
    // enough.
    const Case cases[] = {
        {"a line of four fits the plain row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, true},
        {"three are too few", {{0, 0}, {1, 0}, {2, 0}}, {}, false},
        {"four wide, wider than tall", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {.minHCount = 4}, true},
        {"four wide, but it wants tall", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {.minHCount = 4, .vert = true}, false},
        {"a square is as tall as it is wide", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {.minVCount = 2, .vert = true}, true},
    };
    ChainBoard field("r r r r\n r r r r");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shape);
        std::vector<Ref<Slot>> cells;
        for (const int2 cell : test.cells) cells.emplace_back(field.Cell(cell));
        EXPECT_EQ(test.row.IsSuitable(cells), test.fits);
    }
}

TEST(ChainRule, TheSkyLeansTowardsTheChainsColour) {
    ChainBoard field("r r r\n g b y");
    const Ref<ColoredBackground> sky = ColoredBackground::main;
    ASSERT_TRUE(sky);
    const Color before = sky->GetComponent<Drawable>()->color;
    field.Hold({{0, 1}, {1, 1}, {2, 1}});
    field.Run(0.5f);
    const Color tinted = sky->GetComponent<Drawable>()->color;
    // Leaning to red shows as less green and less blue; red itself may already be at its highest,
    // so it is not compared.
    EXPECT_LT(tinted.g, before.g);
    EXPECT_LT(tinted.b, before.b);
    field.LetGo();
    field.Run(0.5f);
    EXPECT_EQ(sky->GetComponent<Drawable>()->color, sky->emptyColor);

    // Left while the chain is drawn, and while it breaks.
    for (const bool released : {false, true}) {
        field.Play("rule: chain\ngenerators: none\n r r r\n g b y");
        field.Hold({{0, 1}, {1, 1}, {2, 1}});
        // Queued directly, because LetGo would settle the board and the chain would be done
        // breaking before the level is left.
        if (released) Input::QueueRelease(CellOnScreen({2, 1}));
        field.Frames(2);
        // Without a tint at this point the check after the next Play would pass for nothing.
        ASSERT_NE(sky->GetComponent<Drawable>()->color, sky->emptyColor);
        field.Play("rule: chain\ngenerators: none\n r r r\n g b y");
        field.Run(0.5f);
        EXPECT_EQ(sky->GetComponent<Drawable>()->color, sky->emptyColor);
        // Lets the pointer go in the new level, so that the next round can begin with a fresh
        // press.
        field.LetGo();
    }
}

// The lock itself does not count, just the gems chained to it: with five layers, two blues show 5
// - 2 = 3 and three show 2. While held this is a preview; the layers are taken when the chain is
// let go.
TEST(ChainRule, ALockCountsDownThePlainGemsOfTheChainThatHoldsItAndPaysForThemWhenLetGo) {
    ChainBoard field(R"(
        g      b b y
        Lockb5 b r y)");
    LockBlock& lock = field.Block<LockBlock>({0, 0});
    field.Hold({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(lock.counter->text, "3");
    field.DragOn({{2, 1}});
    EXPECT_EQ(lock.stack, 3);
    EXPECT_EQ(lock.counter->text, "2");
    // Going back one cell gives a layer back.
    field.DragOn({{1, 1}});
    EXPECT_EQ(lock.counter->text, "3");
    field.DragOn({{2, 1}});
    const int score = field.Session().GetScore();
    field.LetGo();
    EXPECT_EQ(field.Block<LockBlock>({0, 0}).layer, 2);
    EXPECT_EQ(lock.counter->text, "2");
    EXPECT_TRUE(lock.counter->Owner().ActiveSelf());
    // At least, not exactly: the three layers are paid on top of whatever the gems score.
    EXPECT_GE(field.Session().GetScore(), score + 3 * LockBlock::scorePerLayer);
}

// Two layers and two plain blues leave nothing to count, so the number is hidden rather than shown
// as 0, and the block goes on release.
TEST(ChainRule, ALockThatTheChainWouldBreakHidesItsNumberWhileHeld) {
    ChainBoard field(R"(
        g      b y
        Lockb2 b b)");
    LockBlock& lock = field.Block<LockBlock>({0, 0});
    field.Hold({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_FALSE(lock.counter->Owner().ActiveSelf());
    field.LetGo();
    EXPECT_FALSE(field.Cell({0, 0}).block);
}

}  // namespace
