#include "shell/display/item_counter.h"

#include <algorithm>
#include <utility>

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

int ItemCounter::Shown(ItemID item) {
    if (!CurrentUser::main) return 0;
    const int onTheirWay = item == ItemID::coin ? *coinsInFlight : 0;
    return std::max(0, CurrentUser::main->Item(item) - onTheirWay);
}

void ItemCounter::Refresh() const {
    if (label) label->text = std::to_string(Shown(itemID));
}

CoinsOnTheirWay::CoinsOnTheirWay(int coins) : coins(std::max(coins, 0)) {
    *ItemCounter::coinsInFlight += this->coins;
}

void CoinsOnTheirWay::Arrived() {
    Release();
    ItemCounter::RefreshAll();
}

void CoinsOnTheirWay::Release() {
    *ItemCounter::coinsInFlight = std::max(0, *ItemCounter::coinsInFlight - std::exchange(coins, 0));
}
