#include <gmock/gmock.h>

#include "board/contents/ingredient_chip.h"
#include "board/contents/simple_chip.h"
#include "core/content/content.h"
#include "rules/goals/ingredients_goal.h"
#include "support/playfield.h"

namespace {

/// Whether generators would make that fruit now, asked often enough to get past the chance that holds it back.
template <class Chip>
bool IsWanted() {
    const Ref<Chip> kind = Content::GetTemplate<Chip>();
    for (int tries = 0; tries < 40; ++tries)
        if (kind->GenerationCondition()) return true;
    return false;
}

}  // namespace

TEST(Ingredients, IgnoreHitsUntilTheyReachAnExitAndCountOnceTheyHaveLeft) {
    Playfield field(R"(
        generators: none
        goal: Ingredients target=1 active=1
        Pine
        r
        b+E)");
    field.Hit({0, 2});
    EXPECT_FALSE(field.Chip({0, 2}).destroying);

    field.Hit({0, 0});
    field.Settle();
    EXPECT_EQ(field.Goal<IngredientsGoal>().targetCount, 1);
    field.Hit({0, 0});
    field.Settle();
    EXPECT_TRUE(field.Cell({0, 0}).IsEmpty());
    EXPECT_EQ(field.Goal<IngredientsGoal>().targetCount, 0);
    EXPECT_TRUE(field.IsWon());
}

TEST(Ingredients, OnExitsLeaveWhileTheRuleWaitsEachForItsOwnGoal) {
    Playfield field(R"(
        generators: none
        bonus: none
        goal: Ingredients target=1 active=1
        goal: Ingredients2 target=1 active=1
        g   b   y
        Pine+E Melon+E r+E)");
    EXPECT_EQ(field.Goal<IngredientsGoal>().targetCount, 0);
    EXPECT_EQ(field.Goal<Ingredients2Goal>().targetCount, 0);
    EXPECT_TRUE(field.IsWon());
    EXPECT_TRUE(field.Cell({2, 0}).chip().Is<SimpleChip>());
}

TEST(Ingredients, AreWantedWhileTheirOwnGoalIsOpenAndBelowItsActiveCount) {
    Playfield field(R"(
        spawn: IngredientChip Ingredient2Chip
        goal: Ingredients2 target=2 active=1
        goal: Ingredients target=3 active=2
        Melon r g+E)");
    ++field.Rule().matchDate;
    // The melon fills its own kind's place, and one of the two places of the first kind.
    EXPECT_FALSE(IsWanted<Ingredient2Chip>());
    EXPECT_TRUE(IsWanted<IngredientChip>());
    // A finished second kind does not stop the first.
    field.Goal<Ingredients2Goal>().targetCount = 0;
    EXPECT_TRUE(IsWanted<IngredientChip>());

    // None comes in the pass in which one left.
    *IngredientChip::lastDestroyDate = field.Rule().matchDate;
    EXPECT_FALSE(IsWanted<IngredientChip>());

    // The next level starts afresh, whatever this one's count reached.
    *IngredientChip::lastDestroyDate = 1000;
    field.Play("spawn: IngredientChip\n goal: Ingredients target=1 active=1\n r g b+E");
    ++field.Rule().matchDate;
    EXPECT_TRUE(IsWanted<IngredientChip>());
    EXPECT_FALSE(IsWanted<Ingredient2Chip>());
}

TEST(Ingredients, RateTheCellsUnderThemByTheWayToTheExit) {
    Playfield field(R"(
        generators: none
        goal: Ingredients target=1 active=1
        Pine Melon
        g b
        y y
        b+E r+E
        p g)");
    auto& goal = field.Goal<IngredientsGoal>();
    EXPECT_EQ(goal.GetAssess(field.Cell({1, 3})), 21);
    EXPECT_EQ(goal.GetAssess(field.Cell({1, 1})), 23);
    EXPECT_EQ(goal.GetAssess(field.Cell({1, 0})), 0);  // it falls nowhere and is no exit
    EXPECT_EQ(goal.GetAssess(field.Cell({0, 0})), 0);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Goal<IngredientsGoal>().targetCount, 1);

    // A bag only stands in the way for a while; a wall block for good.
    field.Play("generators: none\n goal: Ingredients target=1 active=1\n Pine Pine\n Bag #\n g+E g+E");
    EXPECT_EQ(field.Goal<IngredientsGoal>().GetAssess(field.Cell({0, 0})), 22);
    EXPECT_EQ(field.Goal<IngredientsGoal>().GetAssess(field.Cell({1, 0})), 0);

    // On a deep level the way runs up to the top of the window, above the rows that a board of its size would have.
    field.Play(
        "generators: none\n window: 3\n goal: StoneChip count=1\n goal: Ingredients target=1 active=1\n Pine\n g\n "
        "y+E\n b\n r\n p");
    ASSERT_EQ(field.Session().activeArea, (area{{0, 3}, {1, 3}}));
    EXPECT_EQ(field.Goal<IngredientsGoal>().GetAssess(field.Cell({0, 3})), 22);
}
