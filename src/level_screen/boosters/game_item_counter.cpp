/*
 * Keeps a label equal to the player's amount of one item. Enabling and each refresh event start
 * the same routine, which waits for the player, compares the new number with the label and
 * announces a difference before writing it.
 */
#include "level_screen/boosters/game_item_counter.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "shell/display/item_counter.h"
#include "shell/profile/player.h"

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

Routine GameItemCounter::UpdateAmount() const {
    co_await Until([] { return static_cast<bool>(Player::Instance); });
    const std::string amount = std::to_string(Player::Instance->GetItemAmount(itemID));
    // The label's own text serves as the remembered amount, so a first fill over different text
    // also counts as a change.
    if (amount != counterText->text) {
        if (animator) animator->Play("BoosterCountChange");
        Player::OnBoosterChangedEvent->Invoke(itemID);
    }
    counterText->text = amount;
}
