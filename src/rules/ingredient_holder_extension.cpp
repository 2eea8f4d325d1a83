#include "rules/ingredient_holder_extension.h"

#include "board/contents/ingredient_chip.h"

namespace {

/// What leaves the board through an exit.
bool LeavesByExit(const ISlotContent& content) {
    return dynamic_cast<const IngredientChip*>(&content) != nullptr;
}

}  // namespace

bool IngredientHolderExtension::CheckIngredientsInHolder() {
    bool tookOff = false;
    for (const Ref<Slot>& cell : Slot::allActive->values()) {
        if (!IngredientChip::IsExit(*cell)) continue;
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        if (!content || content.Is<IBlock>() || content->destroying || !LeavesByExit(*content)) continue;
        cell->HitAndScore();
        tookOff = true;
    }
    return tookOff;
}
