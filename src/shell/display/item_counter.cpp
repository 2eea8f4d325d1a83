/*
 * Keeps a label equal to the profile's count of one item, redrawn on enabling and whenever the
 * shared refresh event fires.
 */
#include "shell/display/item_counter.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "shell/profile/current_user.h"

void ItemCounter::Fields(FieldList& fields) {
    fields("itemID", itemID);
}

void ItemCounter::OnCreate() {
    label = GetComponent<Label>();
    refresh->Add(*this, &ItemCounter::Refresh);
}

void ItemCounter::Refresh() const {
    if (!label) return;
    if (!CurrentUser::main) {
        label->text = "0";
        return;
    }
    // With 120 coins stored and 20 in flight the label reads 100; the clamp keeps it from going
    // below 0.
    const int inFlight = itemID == ItemID::coin ? *coinsInFlight : 0;
    label->text = std::to_string(std::max(0, CurrentUser::main->Item(itemID) - inFlight));
}
