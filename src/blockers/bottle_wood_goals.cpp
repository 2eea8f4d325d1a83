/*
 * Scores cells, counts what is left and dresses the collection flight for crates of bottles and
 * racks of potions. Both goals build on CollectionGoal and add hitWorth where the cell's current
 * content is their own blocker. The casts to references throw on any other class, so LeftIn and
 * AdjustFlight must be given only matching contents.
 */
#include "blockers/bottle_wood_goals.h"

#include <algorithm>

#include "blockers/bottle_woods.h"
#include "board/effects/collection_effect.h"
#include "board/slot.h"
#include "engine/draw/sprite.h"

// ---- Crates

int LargeWoodAndBottleGoal::GetAssess(Slot& slot) {
    const int worth = CollectionGoal::GetAssess(slot);
    return slot.GetCurrentContent().Is<LargeWoodAndBottle>() ? worth + hitWorth : worth;
}

void LargeWoodAndBottleGoal::AdjustFlight(CollectionFlight& flight, ISlotContent& content) {
    const auto& crate = dynamic_cast<const LargeWoodAndBottle&>(content);
    if (crate.bottles.empty()) return;
    // The bottle just taken is the first beyond those left; the last one goes with the crate.
    const int index = std::clamp(crate.layer, 0, static_cast<int>(crate.bottles.size()));
    // With four bottles and three layers left, index 3 is the fourth bottle, the one just taken.
    // An index past the end or an empty entry falls back to the first bottle.
    const Ref<SceneObject>& bottle =
        index < std::ssize(crate.bottles) && crate.bottles[index] ? crate.bottles[index] : crate.bottles.front();
    if (!bottle) return;
    // The flight starts from the bottle's place, not the crate's.
    flight.Owner().SetPosition(bottle->Position());
    if (const Ref<Sprite> picture = bottle->GetComponent<Sprite>()) flight.SetIcon(picture->picture);
}

int LargeWoodAndBottleGoal::LeftIn(const ISlotContent& content) const {
    const auto& crate = dynamic_cast<const LargeWoodAndBottle&>(content);
    // A crate with no layers left counts as nothing, whatever Count() would say.
    return crate.layer > 0 ? crate.Count() : 0;
}

// ---- Racks

int LargeWoodAndColorBottleGoal::GetAssess(Slot& slot) {
    const int worth = CollectionGoal::GetAssess(slot);
    return slot.GetCurrentContent().Is<LargeWoodAndColorBottle>() ? worth + hitWorth : worth;
}

void LargeWoodAndColorBottleGoal::AdjustFlight(CollectionFlight& flight, ISlotContent& content) {
    const Picture potion = dynamic_cast<const LargeWoodAndColorBottle&>(content).GetIcon();
    if (potion) flight.SetIcon(potion);
}

int LargeWoodAndColorBottleGoal::LeftIn(const ISlotContent& content) const {
    // A layer below zero counts as none left, so it cannot lower a total.
    return std::max(dynamic_cast<const LargeWoodAndColorBottle&>(content).layer, 0);
}
