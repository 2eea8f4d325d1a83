#include "shell/display/item_counter.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

void ItemCounter::Fields(FieldList& fields) {
    fields("itemID", itemID);
}

void ItemCounter::OnCreate() {
    label = GetComponent<Label>();
    refresh->Add(*this, &ItemCounter::Refresh);
}

void ItemCounter::Refresh() {
    if (!label) return;
    label->text = CurrentUser::main ? std::to_string(CurrentUser::main->Item(itemID)) : "0";
}

void GameItemCounter::Fields(FieldList& fields) {
    fields("itemID", itemID)("counterText", counterText);
}

void GameItemCounter::OnCreate() {
    animator = GetComponent<ClipPlayer>();
}

void GameItemCounter::OnEnable() {
    StartRoutine(UpdateAmount());
    ItemCounter::refresh->Add(*this, &GameItemCounter::Refresh);
}

void GameItemCounter::OnDisable() {
    ItemCounter::refresh->Remove(*this, &GameItemCounter::Refresh);
}

void GameItemCounter::Refresh() {
    StartRoutine(UpdateAmount());
}

Routine GameItemCounter::UpdateAmount() {
    co_await Until([] { return static_cast<bool>(Player::Instance); });
    const std::string amount = std::to_string(Player::Instance->GetItemAmount(itemID));
    if (amount != counterText->text) {
        if (animator) animator->Play("BoosterCountChange");
        Player::OnBoosterChangedEvent->Invoke(itemID);
    }
    counterText->text = amount;
}
