#include "app/types/types.h"
#include "blockers/color_crystal.h"
#include "blockers/conveyor_belt.h"
#include "blockers/honey.h"
#include "blockers/ice.h"
#include "blockers/lawn.h"
#include "blockers/water.h"
#include "board/reaction.h"
#include "bombs/homing_bomb.h"
#include "bombs/obstacles/dynamite.h"
#include "bombs/obstacles/lava_chip.h"
#include "rules/goals/flood_goal.h"

namespace {

template <class T>
Pin<Reaction> Make() {
    return Pin<T>::Make();
}

}  // namespace

void ListReactions() {
    // Those of equal priority run in this order: rivers, soda, lava; ice, colour crystals, conveyor belts, honey,
    // rabbits.
    Reaction::ListKinds({
        &Make<WaterReaction>,
        &Make<RiverReaction>,
        &Make<SodaGoalReaction>,
        &Make<LavaChipReaction>,
        &Make<IceReaction>,
        &Make<ColorCrystalReaction>,
        &Make<ConveyorBeltReaction>,
        &Make<HoneyReaction>,
        &Make<RabbitReaction>,
        &Make<RocketChip::RocketChipStackCleaner>,
        &Make<DynamiteReaction>,
    });
}
