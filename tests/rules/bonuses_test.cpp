#include "bombs/line_bomb.h"
#include "engine/base/time.h"
#include "rules/project.h"
#include "support/playfield.h"

namespace {

/// A level whose goal is met at once, so that it goes straight to its bonus.
std::string Won(std::string_view bonus, int moves, std::string_view grid) {
    return "goal: none\ngenerators: none\ncolors: r g b y p o\nbonus: " + std::string(bonus) +
           "\nmoves: " + std::to_string(moves) + "\n" + std::string(grid);
}

}  // namespace

TEST(Bonuses, SpendEveryMoveThatIsLeftAndEnd) {
    struct Case {
        std::string_view bonus;
        int moves;
        std::string_view grid;
        int lineBlasts;  ///< -1 where it is not counted
    };
    const Case cases[] = {
        {"Bombs", 3, "g b y p o\nb y p o r", 3},
        // More moves than gems: each gem becomes a bomb, and the moves that none could take go up with them.
        {"Bombs", 12, "g b y\nb y p", 6},
        // No gem at all: the moves are burnt, and the bombs on the board go off once.
        {"Bombs", 5, "_ Hr _\n_ _ _", 1},
        {"Bombs", 1, "g Hr b\nb y p", 2},
        {"Airstrike", 20, "g b y p o\nb y p o r\ny p o r g", -1},
        {"AutoPlay", 6, "g b y p o r\nb y p o r g\ng r b y b p\nb y p o r g", -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.bonus) + " with " + std::to_string(test.moves) + " moves");
        Playfield field;
        int lineBlasts = 0;
        Project::onSlotContentPrepareToDestroy.Add(
            [&](ISlotContent& content) { lineBlasts += dynamic_cast<CrossBomb*>(&content) != nullptr; });
        field.Play(Won(test.bonus, test.moves, test.grid));
        field.Settle();
        EXPECT_TRUE(field.IsWon());
        EXPECT_EQ(Time::Scale(), 1) << "what follows the win plays at its own pace";
        EXPECT_EQ(field.Moves(), 0);
        if (test.lineBlasts >= 0) EXPECT_EQ(lineBlasts, test.lineBlasts);
    }
}

TEST(Bonuses, ABombThatAnEarlierBlastHasTakenIsNotSetOffAgain) {
    // The upper area bomb takes the lower one at once, and five column bombs go off before the bottom row comes.
    Playfield field(Won("Bombs", 1, R"(
        Ar Vb Vg Vy Vp Vo Vb Vg
        Hg Hy Hp Ho Hb Hg Hy Hp
        Ar Hp Ho Hb Hg Hy Hp Ho)"));
    field.Settle();
    EXPECT_TRUE(field.IsWon());
}

TEST(Bonuses, OnADeepLevelTheBombsGoOffInTheWindow) {
    // The window is the top three rows of six, and its one stone is the goal: each bonus bomb stands in the window, and
    // each goes off before the win.
    Playfield field;
    int lineBlasts = 0;
    Project::onSlotContentPrepareToDestroy.Add(
        [&](ISlotContent& content) { lineBlasts += dynamic_cast<CrossBomb*>(&content) != nullptr; });
    field.Play(R"(
        generators: none
        colors: r g b y p o
        window: 3
        goal: StoneChip count=1
        moves: 3
        g b y p
        b S p o
        y p o r
        g b y p
        b y p o
        y p o r)");
    field.Hit({1, 4});
    field.Settle();
    Time::SetScale(1);
    EXPECT_EQ(field.Session().activeArea, (area{{0, 3}, {4, 3}}));
    EXPECT_TRUE(field.IsWon());
    EXPECT_EQ(lineBlasts, 3);
    // The last ones may still be going off as the level is won.
    for (const Ref<Slot>& cell : *Slot::all)
        EXPECT_FALSE(cell->chip().Is<CrossBomb>() && !cell->chip()->destroying) << cell->position.ToString();
}

TEST(Bonuses, TheBoardAnswersTheMovesThatABonusBurnsOnce) {
    // Each move makes the water sink what stands on it and the river turn, and either takes a while to watch. Thirty
    // bonus bombs are one answer, not thirty.
    Playfield field;
    const double start = Time::Now();
    field.Play(R"(
        goal: none
        colors: r g b y p o
        bonus: Bombs
        moves: 30
        g    b    y    p
        R>+o Rv+r b    y
        R^+y R<+b p    o
        b    y    ~    ~)");
    field.Settle();
    EXPECT_TRUE(field.IsWon());
    EXPECT_LT(Time::Now() - start, 15);
}
