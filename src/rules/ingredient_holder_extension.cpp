#include "rules/ingredient_holder_extension.h"

#include "board/contents/ingredient_chip.h"

bool IngredientHolderExtension::CheckIngredientsInHolder() {
    bool tookOff = false;
    for (const Ref<Slot>& cell : Slot::allActive->values()) {
        if (!IngredientChip::IsExit(*cell)) continue;
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (!content || content.Is<IBlock>() || content->destroying || !content.Is<ILeavesByExit>()) continue;
        cell->HitAndScore();
        tookOff = true;
    }
    return tookOff;
}
