/*
 * Hits each exit slot whose current content is a carried chip, passing over blocks and contents
 * already being destroyed, so that one call can clear several exits.
 */
#include "rules/ingredient_holder_extension.h"

#include "board/contents/carried_chip.h"

bool IngredientHolderExtension::CheckIngredientsInHolder() {
    bool tookOff = false;
    for (const Ref<Slot>& cell : Slot::allActive->values()) {
        if (!cell->GetModifier<IChipExit>()) continue;
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (!content || content.Is<IBlock>() || content->destroying || !content.Is<CarriedChip>()) continue;
        cell->HitAndScore();
        tookOff = true;
    }
    return tookOff;
}
