/*
 * Turns the registered kinds into a level's sorted reactions, and a class name into a provider and
 * back.
 */
#include "board/reaction.h"

#include <algorithm>

#include "board/chips_provider.h"
#include "engine/base/type_name.h"

std::vector<Pin<Reaction>> Reaction::GetReactions() {
    const auto priority = [](const Pin<Reaction>& reaction) { return reaction->GetPriority(); };
    std::vector<Pin<Reaction>> reactions;
    for (const Kind make : *kinds) {
        const Pin<Reaction> reaction = make();
        // `upper_bound` lands behind equals, so priorities 1, 2, 1 in start-up order come out as
        // first, third, second.
        if (reaction->IsSuitable())
            reactions.insert(std::ranges::upper_bound(reactions, priority(reaction), {}, priority), reaction);
    }
    return reactions;
}

Pin<IReactionProvider> IReactionProvider::Create(std::string_view className) {
    if (className == TypeName(typeid(ChipsProvider))) return Pin<ChipsProvider>::Make();
    return {};
}

std::string IReactionProvider::ClassName() const {
    return TypeName(typeid(*this));
}
