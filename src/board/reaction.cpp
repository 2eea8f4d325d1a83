#include "board/reaction.h"

#include <algorithm>

#include "board/chips_provider.h"
#include "engine/base/type_name.h"

namespace {

/// Every kind of reaction, as `Pin<Kind>::Make()`. Those of equal priority run in this order: rivers, soda, lava;
/// ice, colour crystals, conveyor belts, honey, rabbits.
std::vector<Pin<Reaction>> MakeAllReactions() {
    return {};
}

}  // namespace

std::vector<Pin<Reaction>> Reaction::GetReactions() {
    std::vector<Pin<Reaction>> reactions = MakeAllReactions();
    std::erase_if(reactions, [](const Pin<Reaction>& reaction) { return !reaction->IsSuitable(); });
    std::ranges::stable_sort(reactions, {}, [](const Pin<Reaction>& reaction) { return reaction->GetPriority(); });
    return reactions;
}

Pin<IReactionProvider> IReactionProvider::Create(std::string_view className) {
    if (className == TypeName(typeid(ChipsProvider))) return Pin<ChipsProvider>::Make();
    return {};
}

std::string IReactionProvider::ClassName() const {
    return TypeName(typeid(*this));
}
