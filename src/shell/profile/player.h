#pragma once

#include <functional>
#include <span>

#include "core/item_id.h"
#include "core/singletons.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "shell/profile/user.h"

enum class LevelDifficulty { Normal = 1, Hard = 2, SuperHard = 3 };

constexpr std::string_view EnumNames(LevelDifficulty) {
    return "Normal=1 Hard SuperHard";
}

/// The game's view of the profile. Every change made through it is saved at once, and then announced.
class Player final : public kq::quorvane::Core::SingletonComponent<Player> {
public:
    static inline PerRun<Event<>> OnCoinChangedEvent;
    static inline PerRun<Event<>> OnGiftStarChangedEvent;
    static inline PerRun<Event<>> OnGiftReachedEvent;
    static inline PerRun<Event<ItemID>> OnBoosterChangedEvent;  ///< Raised by the level's item counters.
    static inline PerRun<Event<>> onInventoryChanged;           ///< Raised once a purchase is granted.

    /// Ends when the profile is there.
    Routine Initialize();

    int Coin() const { return Count(ItemID::coin); }
    int Hammer() const { return Count(ItemID::glove); }
    int Bomb() const { return Count(ItemID::firework); }
    int Crossbomb() const { return Count(ItemID::crossbomb); }
    int LineBomb() const { return Count(ItemID::linebomb); }
    int SimpleBomb() const { return Count(ItemID::simplebomb); }
    int Rainbow() const { return Count(ItemID::rainbow); }
    int ExtraMoves() const { return Count(ItemID::extramoves); }

    void SetCoin(int count) { SetCount(ItemID::coin, count); }
    void SetHammer(int count) { SetCount(ItemID::glove, count); }
    void SetBomb(int count) { SetCount(ItemID::firework, count); }
    void SetCrossbomb(int count) { SetCount(ItemID::crossbomb, count); }
    void SetLineBomb(int count) { SetCount(ItemID::linebomb, count); }
    void SetSimpleBomb(int count) { SetCount(ItemID::simplebomb, count); }
    void SetRainbow(int count) { SetCount(ItemID::rainbow, count); }
    void SetExtraMoves(int count) { SetCount(ItemID::extramoves, count); }

    /// The count of a booster that is used inside a level; 0 for any other item.
    int GetItemAmount(ItemID item) const;

    /// Adds coins or one of the six boosters that rewards hold. Anything else, extra moves too, is ignored.
    void AddAmount(ItemID item, int count);

    struct ItemCount {
        ItemID item;
        int count;
    };
    /// Adds what a reward holds, as `AddAmount` does, in one write together with whatever `alongside` changes: the mark
    /// that the reward was given, or the claim it pays. Quitting at any moment keeps both or neither.
    static void Grant(std::span<const ItemCount> items, const std::function<void()>& alongside = {});

    int GiftStar() const;
    void SetGiftStar(int count);  ///< Never below 0.
    int ReachedGiftCount() const;
    void SetReachedGiftCount(int count);

    OrderedMap<int, User::LevelStatistic> CompletedLevels() const;

    /// The highest complete level, or 0.
    int GetLatestLevelNumber() const;

    /// Whether a gift waits on that level: it is gone once taken, or once the level has been played.
    static bool IsExistSpecialGift(int level);
    void SaveSpecialGiftReached(int level);
    /// The same, left for the caller's next write.
    static void MarkSpecialGiftReached(int level);

    static LevelDifficulty GetLevelDifficulty(int /*level*/) { return LevelDifficulty::Normal; }

    /// Adds coins and gift stars still owed to the player, also while the game quits: by then the player's manager
    /// may be gone, but the profile is there to keep them.
    static void KeepOwed(int coins, int giftStars);

private:
    static int Count(ItemID item);
    static void SetCount(ItemID item, int count);
};
