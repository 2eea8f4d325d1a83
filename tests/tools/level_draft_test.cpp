/*
 * Checks how level text is read into a draft of cells, entries, palette and extensions, and which
 * texts are refused. The tests read through one helper that supplies a fixed table of template
 * kinds, then look entries up by cell. Positions count from the bottom left, so the last row of a
 * grid is y = 0. Refusals are tables of a text, a line and a part of the message, run through one
 * function that expects the exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_compiler/steps.h"

namespace LevelText {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum ItemColor;

/// Stands in for the game's templates, so that the text is tested apart from how they are tuned.
std::optional<Kind> TestKinds(const std::string& name) {
    const Kind solid{.role = Role::Block, .isSolid = true};
    // The shape lists offsets from the cell where the block is written: itself, right, above and
    // diagonal. The vault tests below rely on these four.
    const Kind big{.role = Role::Block, .isSolid = true, .shape = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    const std::pair<std::vector<std::string>, Kind> table[] = {
        {{"SimpleChip", "HorizontalBomb", "IngredientChip", "Pearl"}, {Role::Chip}},
        {{"StoneChip"}, {Role::Chip, 3}},
        {{"Ice"}, {Role::Block, 3}},
        {{"Lawn"}, {Role::Block, 2, true}},
        {{"UndeadBlocker", "FillTheHearts", "HeartHolder", "BagAndKey"}, solid},
        {{"Torch"}, {Role::Block, 2, true}},
        {{"DiamondVault", "ColorCrystal", "MonkeyInCage"}, big},
        {{"Generator", "GeneratorExtended", "IngredientHolder", "Teleport", "River", "ConveyorBelt", "Barrier",
          "Rabbit"},
         {Role::Modifier}},
        {{"AntiGravitation", "BarrierExtension", "Dialogue"}, {Role::Extension}},
        {{"ColorCollectionGoal", "IngredientsGoal", "TimerGoal", "GummyBearGoal", "MonkeyGoal"}, {Role::Goal}},
        {{"IceGoal", "FloodGoal"}, {.role = Role::Goal, .leadsWindow = true}},
        {{"MatchThreeSwapRule"}, {Role::Rule}},
    };
    // The first row that lists the name decides. A name in no row gives no kind, as `Nothing` does
    // in the refusals below.
    for (const auto& [names, kind] : table)
        if (std::ranges::count(names, name) > 0) return kind;
    return std::nullopt;
}

Draft Read(std::string_view text) {
    return ReadDraft(text, TestKinds);
}

std::vector<std::string> NamesAt(const Draft& draft, int2 position) {
    std::vector<std::string> names;
    // At gives null for a hole in the board, so ask only about cells that exist.
    for (const Entry& entry : draft.At(position)->entries) names.push_back(entry.name);
    return names;
}

const LevelParameter& Parameter(const Draft& draft, int2 position, const std::string& name,
                                std::string_view parameter) {
    const Entry* entry = draft.Find(position, name);
    // Throwing names the missing entry and its cell in the test's output, where using the null
    // pointer would only crash.
    if (!entry) throw std::runtime_error("no " + name + " at " + position.ToString());
    return (*entry)[parameter];
}

TEST(LevelDraft, StacksLayersAndFillsWhatIsLeftWithGems) {
    // The two grids lie over each other: the second adds ice at (1, 2), where the first has a dot.
    // The dash makes (0, 2) a hole, so (0, 1) is the top of its column and gets the generator. The
    // underscore at (3, 2) has a generator but no gem, and the solid blocker at (1, 1) gets no gem
    // either.
    const Draft draft = Read(R"(
        -      .  .  _
        Hb+I2  #  .  .
        .      .  .  S3

        . I . .
        . . . .
        . . . . // a second layer
        )");
    EXPECT_EQ(draft.At({0, 2}), nullptr);
    EXPECT_THAT(NamesAt(draft, {0, 1}), ElementsAre("HorizontalBomb", "Ice", "Generator"));
    EXPECT_THAT(NamesAt(draft, {1, 2}), ElementsAre("Ice", "Generator", "SimpleChip"));
    EXPECT_THAT(NamesAt(draft, {1, 1}), ElementsAre("UndeadBlocker"));
    EXPECT_THAT(NamesAt(draft, {3, 2}), ElementsAre("Generator"));
    EXPECT_EQ(Parameter(draft, {0, 1}, "HorizontalBomb", "color").ItemColor, Blue);
    EXPECT_EQ(Parameter(draft, {0, 1}, "Ice", "layer").Int(), 2);
    EXPECT_EQ(Parameter(draft, {3, 0}, "StoneChip", "layer").Int(), 3);
}

TEST(LevelDraft, ABigBlockerKeepsGemsOutOfAllItsCells) {
    // The vault is written at (0, 0) and reaches (1, 1), which therefore stays empty, while (2, 1)
    // lies outside it and gets a gem. Generators are turned off so that they do not appear in the
    // lists for the top row.
    const Draft draft = Read("generators: none\n. . .\nVault . .");
    EXPECT_THAT(NamesAt(draft, {1, 1}), ElementsAre());
    EXPECT_THAT(NamesAt(draft, {2, 1}), ElementsAre("SimpleChip"));
}

TEST(LevelDraft, ALevelsOwnLegendHidesTheDefaultAndTakesEveryKindOfValue) {
    // The level's `r` stands for a teleport here instead of a red gem. A mark becomes the
    // coordinates of its cell, a bare word becomes true, and `//` within quotes belongs to the
    // text instead of starting a comment.
    const Draft draft = Read(R"(
        r = Teleport target=@far n=-0.5 flag side=down hue=purple cell=(4, 5) text="a // b"
        r . @far)");
    const Entry& entry = *draft.Find({0, 0}, "Teleport");
    EXPECT_EQ(entry["target"].Coordinate, (int2{2, 0}));
    EXPECT_EQ(entry["n"].Float, -0.5f);
    EXPECT_TRUE(entry["flag"].Bool());
    EXPECT_EQ(entry["side"].Int(), 6);
    EXPECT_EQ(entry["hue"].ItemColor, Purple);
    EXPECT_EQ(entry["cell"].Coordinate, (int2{4, 5}));
    EXPECT_EQ(entry["text"].Text, "a // b");
}

TEST(LevelDraft, ThePaletteStartsWithTheGoalsColoursAndHoldsAllThatAreNamed) {
    // Goal colours come first, in the order written: p, g, then red and blue to make four.
    // Otherwise the order is the enumeration's, so `y b o` gives blue, yellow, orange. A colour
    // used on the board or in drops takes a place within the count: with three colours, a single
    // `o` leaves room only for red and green.
    const std::pair<const char*, std::vector<ItemColor>> cases[] = {
        {". . .", {Red, Green, Blue, Yellow, Purple}},
        {"colors: 3\no . .", {Red, Green, Orange}},
        {"colors: y b o\n. . .", {Blue, Yellow, Orange}},
        {"colors: 4\ngoal: colors p=5 g=7\n. . .", {Purple, Green, Red, Blue}},
        {"colors: 2\nE = GeneratorExtended drops=\"o*3 y\"\nE . .", {Yellow, Orange}},
    };
    for (const auto& [text, palette] : cases) EXPECT_EQ(Read(text).palette, palette) << text;
}

TEST(LevelDraft, EdgesFollowTheBoardsOutline) {
    // A generator goes to the highest cell of each column and an exit to the lowest, whatever
    // holes lie between. Column 1 has a hole at (1, 1), yet (1, 0) gets no generator and (1, 2) no
    // exit.
    const Draft draft = Read(R"(
        exits: bottom
        spawn: StoneChip=0.25 IngredientChip
        - . .
        . - .
        . . -)");
    std::vector<int2> generators, exits;
    for (const Cell* cell : draft.CellsWith("Generator")) generators.push_back(cell->position);
    for (const Cell* cell : draft.CellsWith("IngredientHolder")) exits.push_back(cell->position);
    EXPECT_THAT(generators, ElementsAre(int2{0, 1}, int2{1, 2}, int2{2, 2}));
    EXPECT_THAT(exits, ElementsAre(int2{0, 0}, int2{1, 0}, int2{2, 1}));
    // A chip with a number gets a probability, and one without gets a condition that is simply
    // true. 0.25 is exact in binary, so comparing floats for equality holds.
    EXPECT_EQ(Parameter(draft, {0, 1}, "Generator", "probability_StoneChip").Float, 0.25f);
    EXPECT_TRUE(Parameter(draft, {0, 1}, "Generator", "condition_IngredientChip").Bool());
}

TEST(LevelDraft, BeltsBendWhereTheyAreFedFromTheSide) {
    // The belts form a clockwise ring. At (0, 1) the belt runs right but is fed from (0, 0) below,
    // so it bends; at (1, 1) it is fed from straight behind and has no corner.
    const Draft draft = Read(R"(
        B> B> Bv
        B^ B< B<)");
    const std::pair<int2, Side> corners[] = {{{0, 1}, Side::TopLeft},  {{1, 1}, Side::Null},
                                             {{2, 1}, Side::TopRight}, {{0, 0}, Side::BottomLeft},
                                             {{1, 0}, Side::Null},     {{2, 0}, Side::BottomRight}};
    for (const auto& [cell, corner] : corners)
        EXPECT_EQ(Parameter(draft, cell, "ConveyorBelt", "corner").Int(), static_cast<int>(corner)) << cell.ToString();
    // An entry and an exit with the same number make a pair; the refusals below have `In1` with
    // `Out2`, which do not match.
    EXPECT_NO_THROW(Read("B>+In1 B> B>+Out1"));
}

TEST(LevelDraft, FencesGravityAndRoutesAreSpeltOutForTheGame) {
    const Draft draft = Read(R"(
        Q = FillTheHearts route="ur"
        .  Holder  ^
        Q  F>      .)");
    // The route lists the cells stepped onto, without the start: up from (0, 0) to (0, 1), then
    // right to the holder at (1, 1).
    EXPECT_EQ(Parameter(draft, {0, 0}, "FillTheHearts", "paths").Text, "(0, 1)|(1, 1)");
    // The fence is written on the right of (1, 0) but kept as the left side of its neighbour (2,
    // 0).
    EXPECT_TRUE(Parameter(draft, {2, 0}, "Barrier", "Left").Bool());
    EXPECT_EQ(draft.extensions.at(0).name, "BarrierExtension");
    // The sign stands at (2, 1), yet the cell below it is affected too, and only the lowest one is
    // marked as the bottom.
    EXPECT_TRUE(Parameter(draft, {2, 0}, "AntiGravitation", "Bottom").Bool());
    EXPECT_FALSE(Parameter(draft, {2, 1}, "AntiGravitation", "Bottom").Bool());
}

TEST(LevelDraft, ATutorialBecomesTheDialoguesScript) {
    const Draft draft = Read(R"(
        @b @a @a
        tutorial:
            Say localized key="first swap"
            Helper slots=@a,@b
            Delay 1.5)");
    const std::string& script = draft.extensions.at(0)["actions"].Text;
    EXPECT_THAT(script, HasSubstr(R"(<ActionSay localized="1" key="first swap")"));
    // `@a` marks two cells and `@b` one. Each name expands to all its cells in the order the names
    // are given, so (0, 0) comes last although it is leftmost.
    EXPECT_THAT(script, HasSubstr("<ActionHelper slots=\"(1, 0);(2, 0);(0, 0)\""));
    EXPECT_THAT(script, HasSubstr("<ActionDelay>1.5<"));
}

// Lines count from 1, and `why` needs to be only a part of the message.
struct Refusal {
    const char* text;
    int line;
    const char* why;
};

void ExpectRefused(const Refusal& refusal, bool forPlayers = false) {
    try {
        const Draft draft = Read(refusal.text);
        if (forPlayers) CheckForPlayers(draft);
        // Reached only when nothing was thrown. It records a failure without throwing, so the rest
        // of the table still runs.
        ADD_FAILURE() << "Accepted:\n" << refusal.text;
    } catch (const Mistake& mistake) {
        EXPECT_EQ(mistake.line, refusal.line) << refusal.text;
        EXPECT_THAT(mistake.what(), HasSubstr(refusal.why)) << refusal.text;
    }
}

TEST(LevelDraft, MalformedTextIsRefusedWithItsLine) {
    const Refusal refusals[] = {
        {"moves: 3", 1, "no grid"},
        {"- -", 1, "no cell"},
        {". .\n. . .", 2, "has 3 cells"},
        {". .\n. .\n\n. .", 4, "has 1 rows"},
        {"- .\n\nI .", 3, "first grid has no cell"},
        {". .\n. ?", 2, "symbol \"?\""},
        {". r+", 1, "symbol \"\""},
        {". I4", 1, "from 1 to 3"},
        {". Ir", 1, "takes no colour"},
        {". r2", 1, "takes no layer"},
        {"Q = Nothing\n. Q", 1, "no template \"Nothing\""},
        {"Q = IceGoal\n. Q", 1, "cannot stand in a cell"},
        {"Q = Ice layer=thick\n. Q", 1, "is no number"},
        {"Q = Ice text=\"open\n. Q", 1, "closing \""},
        {"Q = Ice\nQ = Lawn\n. Q", 2, "defined twice"},
        {"Q =\n. .", 1, "names no template"},
        {"Q = GeneratorExtended drops=\"Q\"\nQ .", 1, "is not a chip"},
        {"T1 .", 1, "mark @1"},
        {"T1 @1 @1", 1, "marks 2 cells"},
        {". .\nmove: 3", 2, "no key \"move\""},
        {"moves: 3\nmoves: 4\n. .", 2, "set twice"},
        {"moves: 1e30\n. .", 1, "whole number"},
        {"stars: 10 30 20\n. .", 1, "star 3"},
        {"colors: 7\n. .", 1, "from 1 to 6"},
        {"colors: r g\nr b", 1, "has 2 colours, but names 3"},
        {"goal: Riddle\n. .", 1, "no template \"RiddleGoal\""},
        {"goal: colors pink=3\n. .", 1, "an amount for each colour"},
        {"rule: drag\n. .", 1, "none of: chain, swap, tap"},
        {"spawn: Ice=0.5\n. .", 1, "not a chip"},
    };
    for (const Refusal& refusal : refusals) ExpectRefused(refusal);
}

TEST(LevelDraft, LevelsThatCannotWorkAreRefused) {
    const Refusal refusals[] = {
        {". . . . . . . . . . . . .", 1, "at most 12 x 12"},
        {"Q = Ice layer=9\nQ .", 2, "has no layer 9"},
        {". -\nVault .", 2, "covers (1, 1)"},
        {". r\nVault .", 1, "cannot share a cell with DiamondVault"},
        {"r+S .", 1, "cannot share"},
        {"I+L .", 1, "cannot share"},
        {"colors: 4 shuffled\n. .\nCrystal .", 3, "shuffled"},
        {"colors: 4 shuffled\n. .\ntutorial:\n  Delay 1", 4, "colours it is written with"},
        {"T1+@1 .", 1, "another cell"},
        {"R> Rv\nR^ R>", 2, "leads to (2, 0)"},
        {"B> B> Bv\n. B^ B<", 1, "second to lead to (1, 1)"},
        {"B>+In1 B>+Out2", 1, "without an entry"},
        {"Q = FillTheHearts route=\"r\"\nQ . Holder", 2, "no holder"},
        {"Q = FillTheHearts route=\"rr\"\nQ - Holder", 2, "walks over (1, 0)"},
        // What a heart's step cannot break would stand in its way for good.
        {"Q = FillTheHearts route=\"rr\"\nQ # Holder", 2, "walks onto the UndeadBlocker at (1, 0)"},
        {"Q = FillTheHearts route=\"urr\"\n. Bag Holder\nQ . .", 3, "walks onto the BagAndKey at (1, 1)"},
        {"Q = FillTheHearts route=\"rr\"\nQ Torch Holder", 2, "walks onto the Torch at (1, 0)"},
        {"Q = FillTheHearts route=\"rr\"\nP = FillTheHearts route=\"u\"\n. Holder .\nQ P Holder", 4,
         "walks onto the FillTheHearts at (1, 0)"},
        {"L Rabbit", 1, "needs a lawn"},
        {"goal: Ingredients target=2 active=1\n. .", 1, "needs exits"},
        {"goal: Ingredients target=2 active=1\nPine E", 1, "more than the board holds"},
        {"goal: Monkey target=2 active=1\n. . .\nCage . E", 1, "asks for 2 monkeys, and the board holds 1"},
        {"goal: Flood count=1\n. .\n. .", 1, "top bottom"},
        {"window: 1\n. .\n. .", 1, "collection or flood goal"},
        {"Pearl . Pearl", 1, "make a line"},
        {". .\nPearl .\nPearl .", 3, "make a line"},
    };
    for (const Refusal& refusal : refusals) ExpectRefused(refusal);
}

TEST(LevelDraft, ALevelForTheMapMustSayMoreThanATestsBoard) {
    // Moves and stars are set in each text, which leaves the goal or the board as the ground for
    // refusal. The tables above use boards without them, which is why this check is switched on
    // separately.
    const Refusal refusals[] = {
        {"moves: 9\nstars: 1 2 3\n. .", 3, "must set its goal"},
        {"moves: 9\nstars: 1 2 3\ngoal: Timer timer=9\n. .", 3, "before its first move"},
        {"moves: 9\nstars: 1 2 3\ngoal: Ice\n. I", 4, "at least 4 x 4"},
        {"moves: 9\nstars: 1 2 3\ngoal: GummyBear\n. .", 3, "no gummy bear"},
        {"moves: 9\nstars: 1 2 3\ngenerators: top bottom\ngoal: Flood count=2\n. .\n. .", 4, "has 2 rows"},
    };
    for (const Refusal& refusal : refusals) ExpectRefused(refusal, true);
}

}  // namespace
}  // namespace LevelText
