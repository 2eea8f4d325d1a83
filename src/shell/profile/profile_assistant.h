#pragma once

#include "core/item_id.h"
#include "core/localized.h"
#include "core/singletons.h"

/// How many of an item a player has before it was ever stored.
struct InitialItem {
    void Fields(FieldList& fields);

    ItemID type = ItemID::coin;
    int initialCount = 0;
};

/// Loads the profile as the game scene is created, and knows what a new player owns.
class ProfileAssistant final : public SceneSingleton<ProfileAssistant>, public ILocalized {
public:
    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    void TryToSaveProfile();

    // The debug console's buttons.

    /// Starts over as a new player, who is stored at the next save.
    void ClearData();
    void UnlockAllLevels();
    void AddCoins();
    void AddSomeStuff();

    /// An item without a row starts at 0.
    std::vector<InitialItem> firstStartInventory;

private:
    void OnCreate() override;
};
