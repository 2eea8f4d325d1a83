/*
 * Emits a collection flight at the content's position, names it after the content's cell if there
 * is one, and has it die when its lifetime ends.
 */
#include "blockers/rabbit_goal.h"

#include <fmt/core.h>

#include "board/contents/slot_content.h"
#include "board/effects/collection_effect.h"
#include "board/slot.h"

Ref<CollectionFlight> RabbitGoal::TakeFlight(const ISlotContent& content) {
    Ref<CollectionFlight> flight = IEffect::Emit(collectionEffect, content.Position()).As<CollectionFlight>();
    if (!flight) return {};
    if (content.slot)
        flight->Owner().name = fmt::format("CollectionEffect({},{})", content.slot->x(), content.slot->y());
    flight->killAfterLifetime = true;
    return flight;
}
