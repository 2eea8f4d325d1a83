/*
 * Puts the stored profile in use on creation, saves it whenever a page is shown, and offers debug
 * actions that change it. The first-start table kept here is read by `CurrentUser` when it meets
 * an item without a stored count.
 */
#include "shell/profile/profile_assistant.h"

#include "board/level/level_manager.h"
#include "engine/data/fields.h"
#include "rules/session/session_info.h"
#include "services/debug/debug_panel.h"
#include "shell/display/item_counter.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/user_utils.h"

namespace {

// Changes the count in memory only; it reaches the device with the next save.
void Grant(ItemID item, int count) {
    CurrentUser::main->SetItem(item, CurrentUser::main->Item(item) + count);
}

}  // namespace

void InitialItem::Fields(FieldList& fields) {
    fields("type", type)("initialCount", initialCount);
}

void ProfileAssistant::Fields(FieldList& fields) {
    fields("firstStartInventory", firstStartInventory);
}

std::vector<std::string> ProfileAssistant::RequriedLocalizationKeys() const {
    return {"notifications/lives-title",         "notifications/lives-message",
            "notifications/i-miss-you-title",    "notifications/i-miss-you-message1",
            "notifications/i-miss-you-message2", "notifications/i-miss-you-message3"};
}

void ProfileAssistant::OnCreate() {
    // Comes before the listener is added, because `TryToSaveProfile` uses `main` without a check.
    CurrentUser::SetMain(UserUtils::ReadProfileFromDevice());
    UIAssistant::onShowPage->Add(*this, &ProfileAssistant::TryToSaveProfile);

    // The delegates may outlive this object, so each tests the reference and does nothing once it
    // is gone.
    const Ref<ProfileAssistant> self(this);
    DebugPanel::AddDelegate("Clear Data", [self] {
        if (self) self->ClearData();
    });
    DebugPanel::AddDelegate("Unlock all levels", [self] {
        if (self) self->UnlockAllLevels();
    });
    DebugPanel::AddDelegate("Add Coins", [self] {
        if (self) self->AddCoins();
    });
    DebugPanel::AddDelegate("Add Some Stuff", [self] {
        if (self) self->AddSomeStuff();
    });
}

void ProfileAssistant::TryToSaveProfile() {
    CurrentUser::main->Save();
}

void ProfileAssistant::ClearData() {
    // The saved session goes too, or the new player could meet the old one's unfinished level.
    SessionInfo::RemoveSavedSession();
    UserUtils::RemoveProfileFromDevice();
    CurrentUser::SetMain(Pin<CurrentUser>::Make());
    ItemCounter::RefreshAll();
}

void ProfileAssistant::UnlockAllLevels() {
    // Stops at the first number without a level, so levels after a gap are not reached.
    for (int number = 1; LevelManager::Instance->Exist(number); ++number) {
        CurrentUser::main->UpdateLevelStatistic(number, [](User::LevelStatistic& statistic) {
            // Complete levels keep their score.
            if (!statistic.complete()) statistic.bestScore = 1;
        });
    }
    CurrentUser::main->Save();
}

void ProfileAssistant::AddCoins() {
    Grant(ItemID::coin, 100);
}

void ProfileAssistant::AddSomeStuff() {
    // Adds 10 of each item but the two life items.
    for (const auto& [item, name] : allItems)
        if (item != ItemID::life && item != ItemID::lifeslot) Grant(item, 10);
    ItemCounter::RefreshAll();
}
