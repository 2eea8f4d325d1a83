#include "board/reaction.h"

#include <algorithm>

#include "blockers/honey.h"
#include "blockers/ice.h"
#include "board/chips_provider.h"
#include "engine/base/type_name.h"

namespace {

/// Every kind of reaction, as `Pin<Kind>::Make()`. Those of equal priority run in this order: rivers, soda, lava;
/// ice, colour crystals, conveyor belts, honey, rabbits.
std::vector<Pin<Reaction>> MakeAllReactions() {
    return {Pin<IceReaction>::Make(), Pin<HoneyReaction>::Make()};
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
