/*
 * Turns the layer changes of a layered piece into its display, a breaking effect and a sound, and
 * matches the piece to collection goals. Setup from level data sets a flag that the layer callback
 * checks before it plays anything.
 */
#include "bombs/obstacles/bottle_and_letter.h"

#include "board/effects/effect.h"
#include "engine/data/fields.h"
#include "rules/goals/collection_goal.h"

namespace {

constexpr int letterOnly = 1;

}  // namespace

void BottleAndLetter::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("bottleDestroyEffect", bottleDestroyEffect);
}

void BottleAndLetter::Initialize() {
    Layered::Initialize();
    ReactToNeighbours({.colorBombs = false, .needsContext = false});
}

void BottleAndLetter::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    // The base setup runs before the flag is set, so a layer change raised inside it stays silent.
    Layered::OnSetupByContentInfo(cell, info);
    _initialized = true;
}

void BottleAndLetter::OnChangeLayer(int remaining) {
    ShowLayer();
    if (remaining == letterOnly && _initialized) {
        PlayEffect(bottleDestroyEffect);
        PlayHitSound("LayerDown");
    }
}

bool BottleAndLetter::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    const Ref<CollectionGoal> collection = goal.As<CollectionGoal>();
    return collection && collection->target && EqualContent(collection->target.As<ILiveContent>());
}
