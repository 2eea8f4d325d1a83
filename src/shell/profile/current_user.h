#pragma once

#include <functional>

#include "core/item_id.h"
#include "shell/profile/spin_tasks.h"
#include "shell/profile/user.h"

/// Everything that the game keeps about the local player. Nothing here saves by itself; `Player` does.
class CurrentUser final : public User {
public:
    /// Absent until `ProfileAssistant` has loaded it.
    static inline Ref<CurrentUser> main;
    /// Its spin tasks then wait for the trusted clock; those of the profile it replaces die with it.
    static void SetMain(Pin<CurrentUser> profile);

    CurrentUser();

    /// An item that was never stored enters the inventory here, with its first-start count.
    int Item(ItemID item);
    void SetItem(ItemID item, int count);

    /// The level's record is added when it has none.
    void UpdateLevelStatistic(int levelNumber, const std::function<void(LevelStatistic&)>& action);

    void Save() const;

    /// Whether no level is won and every count is what a new player has.
    bool IsEmpty() const;

    /// Whether both are the same user on the same device.
    bool CompareTo(const CurrentUser& other) const;

    /// The text of the element "user".
    std::string Serialize() const;

    /// A new player's profile when anything required is missing or malformed.
    static Pin<CurrentUser> Deserialize(pugi::xml_node user);

    DailySpinTask dailySpin{*this};
    RewardedSpinTask rewardedSpin{*this};
    std::string userID;
    std::string hardwareID;
    OrderedMap<ItemID, int> inventory;
    int sessionCount = 0;  ///< Plays that ended. Not stored, but summed up on reading.
    std::optional<DateTime> lastSave;
    int giftStarCount = 0;
    int reachedGiftCount = 0;
    /// Reward chests claimed and not yet opened: each is opened, or paid as it is, once.
    int owedChests = 0;

private:
    void Read(pugi::xml_node user);
};
