/*
 * Keeps the list and the position index in step: a newcomer at a taken position inherits the old
 * cell's place in the walking order, so the size stays.
 */
#include "board/slot_map.h"

#include <algorithm>

#include "board/slot.h"

void SlotMap::Add(const Ref<Slot>& slot) {
    Ref<Slot>& entry = byPosition[Key(slot->position)];
    if (entry) {
        *std::ranges::find(ordered, entry) = slot;
    } else {
        ordered.push_back(slot);
    }
    entry = slot;
}

void SlotMap::Remove(const Slot& slot) {
    std::erase_if(ordered, [&](const Ref<Slot>& listed) { return !listed || listed == &slot; });
    if (Get(slot.position) == &slot) byPosition.erase(Key(slot.position));
}

void SlotMap::clear() {
    ordered.clear();
    byPosition.clear();
}
