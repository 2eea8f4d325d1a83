/*
 * Reads and changes the profile in `CurrentUser::main` for the rest of the game. The setters
 * follow one order: change the value, save, then raise the event, so that listeners find the new
 * value already handed to the save. `Grant` and `KeepOwed` are static and check for a profile
 * themselves; the other methods need one to be loaded, which `Initialize` waits for.
 */
#include "shell/profile/player.h"

#include <algorithm>
#include <array>

#include "core/utils/collections.h"
#include "engine/base/log.h"
#include "features/race/magic_race.h"
#include "features/rewards/booster_gift_box.h"
#include "shell/display/item_counter.h"
#include "shell/profile/current_user.h"

namespace {

constexpr std::array levelBoosters{ItemID::extramoves, ItemID::glove, ItemID::firework, ItemID::crossbomb};
constexpr std::array rewardItems{ItemID::coin,     ItemID::glove,      ItemID::firework, ItemID::crossbomb,
                                 ItemID::linebomb, ItemID::simplebomb, ItemID::rainbow};

// In ascending order, since `IsExistSpecialGift` takes the last entry as the end of the early
// levels.
constexpr std::array earlyGiftLevels{20, 30, 40, 50, 60, 80, 100, 120, 140, 160, 180, 200, 230, 260, 300};
constexpr int laterGiftInterval = 50;

}  // namespace

Routine Player::Initialize() {
    while (!CurrentUser::main) co_await NextFrame();
    // The weekend race the player is in, or one still to be claimed.
    MagicRaceSavedData::LoadFromDeveice();
    // Chests claimed as the game last quit, or before it was stopped, are granted now.
    BoosterGiftBoxInMain::PayOwed();
    Log::Info("Player has initialized.");
}

int Player::Count(ItemID item) {
    // May add the item to the inventory with its first-start count, as `CurrentUser::Item` does.
    return CurrentUser::main->Item(item);
}

void Player::SetCount(ItemID item, int count) {
    CurrentUser::main->SetItem(item, count);
    CurrentUser::main->Save();
    if (item == ItemID::coin) OnCoinChangedEvent->Invoke();
    ItemCounter::RefreshAll();
}

void Player::KeepOwed(int coins, int giftStars) {
    if (!CurrentUser::main || (coins <= 0 && giftStars <= 0)) return;
    // With a living instance the setters do the work, so counters and listeners learn of the
    // change.
    if (Instance) {
        if (coins > 0) Instance->SetCoin(Instance->Coin() + coins);
        if (giftStars > 0) Instance->SetGiftStar(Instance->GiftStar() + giftStars);
        return;
    }
    // Without one, the profile is written directly, in one save and with no events. A negative
    // amount beside a positive one counts as 0: 50 coins and -1 stars add 50 coins only.
    CurrentUser::main->SetItem(ItemID::coin, CurrentUser::main->Item(ItemID::coin) + std::max(coins, 0));
    CurrentUser::main->giftStarCount += std::max(giftStars, 0);
    CurrentUser::main->Save();
}

int Player::GetItemAmount(ItemID item) const {
    return Utils::Has(levelBoosters, item) ? Count(item) : 0;
}

void Player::AddAmount(ItemID item, int count) {
    if (Utils::Has(rewardItems, item)) SetCount(item, Count(item) + count);
}

void Player::Grant(std::span<const ItemCount> items, const std::function<void()>& alongside) {
    if (!CurrentUser::main) return;
    // Runs before the items are added and before the single save, even when `items` is empty, so
    // its changes are part of the same write.
    if (alongside) alongside();
    bool coins = false;
    for (const auto& [item, count] : items) {
        // Skipped items do not stop the rest. A negative count is not skipped and lowers the
        // amount.
        if (!Utils::Has(rewardItems, item) || count == 0) continue;
        CurrentUser::main->SetItem(item, CurrentUser::main->Item(item) + count);
        coins = coins || item == ItemID::coin;
    }
    CurrentUser::main->Save();
    // Raised once after the save, however many rows held coins.
    if (coins) OnCoinChangedEvent->Invoke();
    ItemCounter::RefreshAll();
}

int Player::GiftStar() const {
    return CurrentUser::main->giftStarCount;
}

void Player::SetGiftStar(int count) {
    CurrentUser::main->giftStarCount = std::max(0, count);
    CurrentUser::main->Save();
    OnGiftStarChangedEvent->Invoke();
}

int Player::ReachedGiftCount() const {
    return CurrentUser::main->reachedGiftCount;
}

void Player::SetReachedGiftCount(int count) {
    CurrentUser::main->reachedGiftCount = count;
    CurrentUser::main->Save();
    OnGiftReachedEvent->Invoke();
}

OrderedMap<int, User::LevelStatistic> Player::CompletedLevels() const {
    return Utils::RemoveAll(CurrentUser::main->sessions, [](const auto& level) { return !level.second.complete(); });
}

int Player::GetLatestLevelNumber() const {
    // `level()` is one past the latest level, so a new player at 1 gets 0.
    return CurrentUser::main->level() - 1;
}

bool Player::IsExistSpecialGift(int level) {
    if (CurrentUser::main->sessions.contains(level)) return false;
    // Up to 300 the list decides; beyond it, 350 and 400 hold a gift and 310 does not.
    return level > earlyGiftLevels.back() ? level % laterGiftInterval == 0 : Utils::Has(earlyGiftLevels, level);
}

void Player::SaveSpecialGiftReached(int level) {
    MarkSpecialGiftReached(level);
    // At once, or quitting now would let the gift be taken again.
    CurrentUser::main->Save();
}

void Player::MarkSpecialGiftReached(int level) {
    // Besides counting, this adds the level's record when there is none, and the presence of a
    // record is what makes `IsExistSpecialGift` false from then on.
    CurrentUser::main->UpdateLevelStatistic(level, [](User::LevelStatistic& statistic) { ++statistic.giftCount; });
}
