/*
 * Checks goals that count what is taken off the board: bottles, potions, rabbits and oysters.
 * Bottles and rabbits travel to the counter as a CollectionFlight, so the tests look at flights
 * right after a hit and read the lowered count after Settle has let them land. Goals that clear
 * the board take their number from what stands on it instead of from the level text. After
 * SurvivesSaving the goal is fetched anew from the field.
 */
#include <gmock/gmock.h>

#include "blockers/bottle_wood_goals.h"
#include "blockers/bottle_woods.h"
#include "blockers/lawn.h"
#include "blockers/pear_shell_goal.h"
#include "blockers/rabbit_goal.h"
#include "board/effects/collection_effect.h"
#include "engine/draw/sprite.h"
#include "rules/goals/target_counter.h"
#include "support/playfield.h"

namespace {

/// The same goals with the switch to clear the board.
constexpr const char* clearingGoals = R"(
    <template name="AllCratesGoal">
      <LargeWoodAndBottleGoal target="@LargeWoodAndBottle" toDestroyAllTargets="true" counter="@TargetCounter"
                              collectionEffect="@CollectionEffect"/>
    </template>
    <template name="AllRacksGoal">
      <LargeWoodAndColorBottleGoal target="@LargeWoodAndColorBottle" toDestroyAllTargets="true"
                                   counter="@TargetCounter" collectionEffect="@CollectionEffect"/>
    </template>)";

// Call this between a hit and Settle, while the flights are still in the air.
std::vector<Ref<CollectionFlight>> Flights() {
    return FindObjectsOfType<CollectionFlight>();
}

// Gives 0 once the counter is marked complete, whatever value it holds then; before that it gives
// the counter's own number.
int Shown(const ILevelGoal& goal) {
    return goal._counter->complete ? 0 : goal._counter->GetCounterValue();
}

}  // namespace

// ---- Bottles

TEST(LargeWoodAndBottleGoal, CountsEachBottleWhenItReachesTheCounterHavingFlownFromWhereItStood) {
    // The crate is named at its lower left cell {0, 1} and also answers at {1, 2} and {1, 1}, the
    // cells drawn as _ beside and above it.
    Playfield field("goal: LargeWoodAndBottle count=3\n generators: none\n _ _ g\n Crate _ y\n r b r");
    auto& goal = field.Goal<LargeWoodAndBottleGoal>();
    const auto& crate = field.Block<LargeWoodAndBottle>({0, 1});
    // Index 5 is the bottle that the first hit takes. Its place is noted beforehand, as the flight
    // has to start from there.
    const Vec2 top = crate.bottles[5]->Position();

    field.Hit({1, 2});
    ASSERT_THAT(Flights(), testing::SizeIs(1));
    EXPECT_EQ(Flights()[0]->startPosition, top) << "the bottle just taken, not the crate's middle";
    EXPECT_EQ(Flights()[0]->icon->picture.Name(), "big/crate_bottle");
    EXPECT_EQ(goal.count, 3) << "not while it flies";
    field.Settle();
    EXPECT_EQ(Shown(goal), 2);
    // The sum is 10 + 3 + 3 = 16, which makes the crate's reward 3.
    EXPECT_EQ(goal.GetAssess(field.Cell({1, 1})), 16) << "ten for the crate, its reward, three for the next bottle";

    EXPECT_TRUE(field.SurvivesSaving());
    LargeWoodAndBottleGoal& restored = field.Goal<LargeWoodAndBottleGoal>();
    EXPECT_EQ(restored.count, 2);
    // Three hits meet a count of 2: it goes 2, 1, 0 and the third bottle must not push it below
    // zero.
    for (int hit = 0; hit < 3; ++hit) field.Hit({0, 1});
    field.Settle();
    EXPECT_EQ(restored.count, 0) << "a bottle more than it asks for is not counted";
    EXPECT_TRUE(field.IsWon());
}

TEST(LargeWoodAndColorBottleGoal, FliesEachPotionInItsOwnColour) {
    Playfield field("goal: LargeWoodAndColorBottle count=2\n generators: none\n _ _ g\n Rack _ y\n r b r");
    auto& goal = field.Goal<LargeWoodAndColorBottleGoal>();
    field.Hit({0, 1});  // the hammer takes the first, the red
    field.Hit({1, 2}, HitReason::BombExplosion);
    std::vector<std::string> icons;
    for (const Ref<CollectionFlight>& flight : Flights()) icons.push_back(flight->icon->picture.Name());
    // Both flights are in the air together, and each carries the picture of the potion it took:
    // red went first, yellow second.
    EXPECT_THAT(icons, testing::ElementsAre("big/potion_red", "big/potion_yellow"));
    EXPECT_EQ(goal.GetAssess(field.Cell({0, 2})), 16);

    field.Settle();
    EXPECT_TRUE(goal.IsComplete());
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_TRUE(field.IsWon());
}

TEST(BottleGoals, WhenClearingShowTheBottlesLeftOnTheBoard) {
    Playfield field;
    // The templates have to be registered before Play, since the level text names them as
    // AllCrates and AllRacks.
    field.Register(clearingGoals);
    field.Play(R"(
        goal: AllCrates
        goal: AllRacks
        generators: none
        _      _ g _    _ g
        Crate2 _ y Rack _ y
        r      b r g    b p)");
    const auto& crates = field.Goal<LargeWoodAndBottleGoal>();
    const auto& racks = field.Goal<LargeWoodAndColorBottleGoal>();
    // Neither goal gives a count in the level, so the numbers come from the board: Crate2 has two
    // bottles left and a full Rack has four.
    EXPECT_EQ(Shown(crates), 2);
    EXPECT_EQ(Shown(racks), 4);

    field.Hit({0, 1});
    field.Hit({3, 1});
    field.Settle();
    EXPECT_EQ(Shown(crates), 1);
    EXPECT_EQ(Shown(racks), 3);
    EXPECT_TRUE(field.SurvivesSaving());

    // This takes the last bottle, 1 - 1 = 0, and the goal is asked at once, with no Settle in
    // between.
    field.Hit({0, 1});
    EXPECT_TRUE(field.Goal<LargeWoodAndBottleGoal>().IsComplete())
        << "as soon as the crate goes, before its flight lands";
    // The rack still holds three potions, so three hits empty it; the level is won when both goals
    // are met.
    for (int hit = 0; hit < 3; ++hit) field.Hit({3, 1});
    field.Settle();
    EXPECT_TRUE(field.IsWon());
}

// ---- Rabbits

TEST(RabbitGoal, SendsEachRabbitOnAFlightOfItsOwnAndCountsItOnArrival) {
    Playfield field("goal: Rabbit count=2\n generators: none\n L1+Rabbit L1+Rabbit r g");
    auto& goal = field.Goal<RabbitGoal>();
    field.Hit({1, 0});
    ASSERT_THAT(Flights(), testing::SizeIs(1));
    // The reference is kept so that the test can see below when the flight object itself is gone.
    const Ref<CollectionFlight> flight = Flights()[0];
    EXPECT_EQ(flight->Owner().name, "CollectionEffect(1,0)");
    EXPECT_EQ(flight->icon->picture.Name(), "blockers/rabbit");
    EXPECT_TRUE(flight->killAfterLifetime) << "made for this rabbit, not borrowed";
    EXPECT_EQ(goal.count, 2);

    field.Settle();
    // One of two rabbits has landed, 2 - 1 = 1; the other was not touched by the hit at {1, 0}.
    EXPECT_EQ(goal.count, 1);
    // The count may fall before the flight object disappears, so this waits for the object
    // separately, with a limit.
    EXPECT_TRUE(field.RunUntil([&] { return !flight; }, 5)) << "it goes once it has landed";
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(field.Goal<RabbitGoal>().count, 1);
}

// ---- Oysters

TEST(PearShellGoal, AimsOnlyAtAnOpenOysterAndIsMetWhenNoneIsLeft) {
    Playfield field("goal: PearShell\n generators: none\n Oyster1 g Oyster2\n r b y");
    auto& goal = field.Goal<PearShellGoal>();
    // The closed oyster is counted along with the open one, though hits are advised for the open
    // one alone.
    EXPECT_EQ(Shown(goal), 2);
    EXPECT_GT(goal.GetAssess(field.Cell({0, 1})), 0);
    EXPECT_EQ(goal.GetAssess(field.Cell({2, 1})), 0) << "a closed oyster takes no hit";
    EXPECT_EQ(goal.GetAssess(field.Cell({1, 1})), 0);

    field.Hit({0, 1});
    // Both oysters are struck, but the closed one at {2, 1} holds, so the number falls from 2 to
    // 1.
    field.Hit({2, 1});
    field.Settle();
    EXPECT_EQ(Shown(goal), 1);
    EXPECT_TRUE(field.SurvivesSaving());
    EXPECT_EQ(Shown(field.Goal<PearShellGoal>()), 1);
}
