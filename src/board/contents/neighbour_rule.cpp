/*
 * Decides whether a chip's destruction counts as a hit on a content near it.
 * `ISlotContent::ReactToNeighbours` asks `Accepts` at each announced destruction, and a single
 * failed test refuses the hit.
 */
#include "board/contents/neighbour_rule.h"

#include "board/contents/chip.h"
#include "core/utils/collections.h"

bool NeighbourRule::Accepts(const ISlotContent& listener, const ISlotContent& destroyed) const {
    if (listener.destroying || !Reaches(listener, destroyed)) return false;
    // With a context, only a bomb's explosion is refused here; without one, `needsContext` alone
    // decides.
    if (destroyed.context ? destroyed.context->reason == HitReason::BombExplosion : needsContext) return false;
    if (!dynamic_cast<const IChip*>(&destroyed)) return false;

    // This branch stays empty: colour and matching go unasked, and only `when` is left to refuse.
    if (anyChip) {
    } else if (const IColored* gem = destroyed.colored()) {
        if (dynamic_cast<const ICannotMatch*>(&destroyed)) return false;
        // A gem of every colour is also one of the content's own.
        const IColored* own = listener.colored();
        if (ownColorOnly && (!own || !ItemColorUtils::IsMatchWith(gem->color(), own->color()))) return false;
    } else if (!colorBombs || ownColorOnly || !dynamic_cast<const IColorBomb*>(&destroyed)) {
        return false;
    }
    return !when || when(destroyed);
}

bool NeighbourRule::Reaches(const ISlotContent& listener, const ISlotContent& destroyed) const {
    if (!listener.slot || !destroyed.slot) return false;
    const auto touches = [&](const Ref<Slot>& cell) {
        const int distance = cell->position.FourSideDistanceTo(destroyed.slot->position);
        // Distance 0 is the listener's own cell, which `adjacentOnly` rules out.
        return distance == 1 || (distance == 0 && !adjacentOnly);
    };
    const auto* big = dynamic_cast<const IBigObject*>(&listener);
    return big ? Utils::Contains(big->GetSlots(), touches) : touches(listener.slot);
}
