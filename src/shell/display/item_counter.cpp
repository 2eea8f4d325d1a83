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
    label->text = CurrentUser::main ? std::to_string(CurrentUser::main->Item(itemID)) : "0";
}
