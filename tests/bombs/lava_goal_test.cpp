/*
 * Lets lava creep for one quiet move and follows the goal's counter from 1 to 2, checks that this
 * state survives saving, then hits every lava chip and expects the level to be won.
 */
#include <gmock/gmock.h>

#include "bombs/obstacles/lava_chip.h"
#include "bombs/obstacles/lava_goal.h"
#include "rules/goals/target_counter.h"
#include "support/playfield.h"

TEST(LavaGoal, CountsUpAsLavaCreepsAndIsMetWhenAllOfItIsOut) {
    Playfield field("goal: Lava\n generators: none\n Lava r g b\n y p o r");
    const TargetCounter& shown = *field.Goal<LavaGoal>()._counter;
    EXPECT_EQ(shown.GetCounterValue(), 1);

    field.Pass();
    field.Settle();
    ASSERT_EQ(ILiveContent::Count<LavaChip>(), 2);
    EXPECT_EQ(shown.GetCounterValue(), 2) << "the counter follows the lava as it creeps";
    EXPECT_TRUE(field.SurvivesSaving());

    for (const Ref<LavaChip>& lava : ILiveContent::GetAll<LavaChip>()) field.Hit(lava->slot->position);
    field.Settle();
    EXPECT_TRUE(field.IsWon());
}
