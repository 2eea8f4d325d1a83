#include "board/reaction.h"

#include <algorithm>

#include "blockers/color_crystal.h"
#include "blockers/conveyor_belt.h"
#include "blockers/honey.h"
#include "blockers/ice.h"
#include "blockers/lawn.h"
#include "blockers/water.h"
#include "board/chips_provider.h"
#include "bombs/homing_bomb.h"
#include "bombs/obstacles/dynamite.h"
#include "bombs/obstacles/lava_chip.h"
#include "engine/base/type_name.h"
#include "rules/goals/flood_goal.h"

namespace {

/// Every kind of reaction, as `Pin<Kind>::Make()`. Those of equal priority run in this order: rivers, soda, lava;
/// ice, colour crystals, conveyor belts, honey, rabbits.
std::vector<Pin<Reaction>> MakeAllReactions() {
    return {
        Pin<WaterReaction>::Make(),        Pin<RiverReaction>::Make(),
        Pin<SodaGoalReaction>::Make(),     Pin<LavaChipReaction>::Make(),
        Pin<IceReaction>::Make(),          Pin<ColorCrystalReaction>::Make(),
        Pin<ConveyorBeltReaction>::Make(), Pin<HoneyReaction>::Make(),
        Pin<RabbitReaction>::Make(),       Pin<RocketChip::RocketChipStackCleaner>::Make(),
        Pin<DynamiteReaction>::Make(),
    };
}

}  // namespace

std::vector<Pin<Reaction>> Reaction::GetReactions() {
    const auto priority = [](const Pin<Reaction>& reaction) { return reaction->GetPriority(); };
    std::vector<Pin<Reaction>> reactions;
    for (const Pin<Reaction>& reaction : MakeAllReactions())
        if (reaction->IsSuitable())
            reactions.insert(std::ranges::upper_bound(reactions, priority(reaction), {}, priority), reaction);
    return reactions;
}

Pin<IReactionProvider> IReactionProvider::Create(std::string_view className) {
    if (className == TypeName(typeid(ChipsProvider))) return Pin<ChipsProvider>::Make();
    return {};
}

std::string IReactionProvider::ClassName() const {
    return TypeName(typeid(*this));
}
