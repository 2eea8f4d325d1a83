/*
 * Plays the tap rule on boards written as text, where a tap clears a group of touching gems of one
 * colour. TapBoard registers a quiet bomb and mix, keeps the praise it hears, and gives the
 * running rule a single bomb shape and a single mix. Tests tap a cell, let the board settle and
 * compare cells, moves and score, or ask the rule directly whether a group suits a shape or moves
 * are left.
 */
#include <gmock/gmock.h>

#include "board/contents/colored.h"
#include "core/content/content.h"
#include "engine/draw/sprite.h"
#include "rules/host/level_host.h"
#include "rules/tap/match_click_rule.h"
#include "support/playfield.h"

namespace {

using Tapper = MatchClickRule;

/// A bomb that goes off quietly, and one whose only blast is to be gone.
class DudTapBomb final : public IChip, public IBomb {
    void Explode() override {}
};

class DudTapMix final : public IChipMix {
    void Prepare(IChip&, IChip&) override {}
    Routine Destroying() override { co_await Seconds(0.3f); }
};

/// Covers its gem.
class Lid final : public IBlock {
    bool CanItContainChip() const override { return true; }
};

/// Any colour's friend.
class Joker final : public IChip, public IColored, public IDestroyable {
    ItemColor color() const override { return ItemColor::Universal; }
};

/// Hears which praise is given.
class PraiseLog final : public IPraise {
public:
    explicit PraiseLog(std::vector<std::string>& heard) : heard(heard) {}
    void Play(std::string_view name) override { heard.emplace_back(name); }

private:
    // Refers to the board's own list, so that list must outlive the last praise given.
    std::vector<std::string>& heard;
};

/// A tap board without generators, whose square groups of four make a dud and whose duds mix.
class TapBoard : public Playfield {
public:
    explicit TapBoard(const std::string& grid) {
        ComponentTypes& types = ComponentTypes::Current();
        types.Add<DudTapBomb>();
        types.Add<DudTapMix>();
        types.Add<Lid>();
        types.Add<Joker>();
        Register(R"(
            <template name="Joker" extends="Chip"><Joker/></template>
            <template name="Dud" extends="Chip"><DudTapBomb/></template>
            <template name="DudTapMix"><DudTapMix/></template>
            <template name="Lid" extends="Blocker"><Lid/></template>)");
        LevelHost::Get().praise = std::make_unique<PraiseLog>(praise);
        Play("rule: tap\ngenerators: none\ncolors: 6\nD = Dud\nLid = Lid\nJ = Joker\n" + grid);

        // These rows reach the running rule after Play, so the helpers have to be shown again.
        // With no sizes given, four gems fit if they spread over two columns and two rows.
        const auto dud = Content::GetTemplate<IChip>("Dud");
        Rule<Tapper>().combinations = {{.bomb = dud, .helper = Picture::Named("bombs/mark_area")}};
        Rule<Tapper>().bombMixes = {{dud, dud, Content::GetTemplate<IChipMix>("DudTapMix")}};
        Rule<Tapper>().ShowHelpers();  // as the next wait for a move would, with these rows
    }

    bool IsMarked(int2 cell) const {
        const Ref<Sprite> mark = Chip(cell).Owner().Find("Mark")->GetComponent<Sprite>();
        // An enabled sprite without a picture shows nothing, so both are asked.
        return mark->Enabled() && mark->picture;
    }

    std::vector<std::string> praise;
};

TEST(TapRule, ATapClearsTheWholeGroupForOneMove) {
    TapBoard field(R"(
        g g b
        r r b
        g r y)");
    // The tapped red clears with its two neighbours. Three greens then touch at the lower left and
    // stay, since groups wait for a tap. The pair of blues tapped next shows that two gems are
    // enough.
    field.Tap({1, 1});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ b\n g _ b\n g g y"));
    EXPECT_EQ(field.Moves(), 29);
    EXPECT_EQ(field.Session().score, 60);

    field.Tap({2, 2});
    field.Settle();
    EXPECT_TRUE(field.Shows("_ _ _\n g _ _\n g g y"));
    EXPECT_EQ(field.Moves(), 28);
}

TEST(TapRule, ATapThatClearsNothingCostsNothing) {
    // In the last case the two reds touch, but the upper one lies under a lid and so makes no
    // group with the one below.
    const std::pair<const char*, int2> cases[] = {
        {"a lone gem", {2, 1}},
        {"an empty cell", {0, 1}},
        {"a gem under a blocker", {1, 1}},
        {"a gem whose partner is covered", {1, 0}},
    };
    for (const auto& [why, cell] : cases) {
        SCOPED_TRACE(why);
        TapBoard field("_ r+Lid g\n b r y");
        field.Tap(cell);
        field.Settle();
        EXPECT_TRUE(field.Shows("_ r+Lid g\n b r y"));
        EXPECT_EQ(field.Moves(), 30);
    }
}

TEST(TapRule, AGroupFliesIntoTheTappedCellAndLeavesItsBombThere) {
    TapBoard field(R"(
        g b b y
        b r r p
        y r r o)");
    EXPECT_TRUE(field.IsMarked({1, 0}) && field.IsMarked({2, 1}));
    EXPECT_FALSE(field.IsMarked({1, 2}));  // two blues make no bomb

    field.Tap({2, 1});
    field.Frames(4);
    EXPECT_FALSE(field.IsMarked({1, 0}));
    const Vec2 target = field.Cell({2, 1}).Position();
    const float way = Distance(field.Cell({1, 0}).Position(), target);
    // After a few frames the gem must have covered more than a fifth of its way, which shows the
    // group flying and not just vanishing.
    EXPECT_LT(Distance(field.Chip({1, 0}).Position(), target), way * 0.8f);
    field.Settle();
    // The bomb is made at (2, 1), but the cell beneath was emptied as well, so it falls to (2, 0)
    // with a blue on top.
    EXPECT_TRUE(field.Shows("g _ _ y\n b _ b p\n y b Dud o"));
    EXPECT_EQ(field.Chip({2, 0}).birthDate, -1);  // it can be tapped at once
    EXPECT_EQ(field.Moves(), 29);
}

TEST(TapRule, GroupsAreMeasuredByTheirSpanInCoordinates) {
    struct Case {
        const char* shape;
        std::vector<int2> cells;
        Tapper::Combination row;
        bool fits;
    };
    // Spans are differences between the outer coordinates: a line of four has 3 across and 0 up, a
    // square 1 and 1. Three in a corner also span 1 and 1 but fail by number. Three across with
    // one on top span 2 and 1, which suits a wide row and not one with vert set.
    const Case cases[] = {
        {"a line of four is flat", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}, false},
        {"a square of four", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {}, true},
        {"three in a corner are too few", {{0, 0}, {1, 0}, {0, 1}}, {}, false},
        {"wide enough and wider than tall", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {.minVCount = 1, .minHCount = 2}, true},
        {"wide enough, but it wants tall", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {.minHCount = 2, .vert = true}, false},
        {"tall as it wants", {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, {.minVCount = 2, .vert = true}, true},
    };
    TapBoard field("r r r r\n r r r r\n r r r r");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shape);
        std::vector<Ref<Slot>> group;
        for (const int2 cell : test.cells) group.emplace_back(field.Cell(cell));
        EXPECT_EQ(test.row.IsSuitable(group), test.fits);
    }
}

TEST(TapRule, AJokerJoinsGemsOfEveryColour) {
    TapBoard field("r J b\n g y g");
    // The red reaches the blue and the yellow through the joker, four gems in all, enough for a
    // bomb in the tapped cell. The greens do not touch the joker, so they stay.
    field.Tap({0, 1});
    field.Settle();
    EXPECT_TRUE(field.Shows("Dud _ _\n g _ g"));
}

TEST(TapRule, ATappedBombGoesOffAloneOrMixesWithItsNeighbour) {
    {
        // The inner block ends this board before the next is built, as both put their own praise
        // log into the same host.
        TapBoard alone("D g\n y b");
        alone.Tap({0, 1});
        alone.Settle();
        EXPECT_TRUE(alone.Shows("_ g\n y b"));
        EXPECT_EQ(alone.Moves(), 29);
        EXPECT_THAT(alone.praise, testing::Not(testing::Contains("Mix")));
    }
    TapBoard pair("D D\n y b");
    pair.Tap({0, 1});
    pair.Frames(5);
    // The second bomb slides left, towards the tapped one, before both are gone.
    EXPECT_LT(pair.Chip({1, 1}).Position().x, pair.Cell({1, 1}).Position().x);
    pair.Settle();
    EXPECT_TRUE(pair.Shows("_ _\n y b"));
    EXPECT_EQ(pair.Moves(), 29);
    EXPECT_THAT(pair.praise, testing::Contains("Mix"));
}

TEST(TapRule, OnlyBombsAndGroupsWithinReachAreMoves) {
    struct Case {
        const char* grid;
        bool hasMoves;
        int2 deciding;  ///< without it, none are left
    };
    // Equal gems that touch at a corner are no group, so the first grid has no move. In the grids
    // that have one, the deciding cell holds the lone bomb or one of the two reds.
    const Case cases[] = {
        {"r g\n g r", false, {}},
        {"r g\n g r\n D b", true, {0, 0}},
        {"r g\n g r\n D+Lid b", false, {}},  // a bomb under a blocker cannot be tapped
        {"r r\n g b", true, {1, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.grid);
        TapBoard field(test.grid);
        EXPECT_EQ(field.Rule().IsThereAnyMoves(), test.hasMoves);
        if (!test.hasMoves) continue;
        field.Cell(test.deciding).isActiveSlot = false;  // as when a deep level's window moves on
        EXPECT_FALSE(field.Rule().IsThereAnyMoves());
    }
}

}  // namespace
