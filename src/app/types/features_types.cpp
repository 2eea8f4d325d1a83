/*
 * Enters the side features around the levels: daily rewards and wheels, the weekend race, the
 * weekly treasure, gifts, timers and coin bursts. Only component types belong here. The records
 * these features keep on the device are plain values read by static functions, as the fuzzer of
 * those records shows, and need no entry.
 */
#include "app/types/types.h"
#include "features/console/event_buttons.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "features/gifts/gift_boxes.h"
#include "features/race/magic_race.h"
#include "features/rewards/booster_gift_box.h"
#include "features/rewards/collection_coins.h"
#include "features/spin_wheel/spin_wheel.h"
#include "features/timers/limited_time_item.h"
#include "features/timers/timer.h"
#include "features/weekly/weekly_treasure.h"

void ListFeaturesTypes(ComponentTypes& types) {
    types.Add<EventConsoleButtons>();
    types.Add<LimitedTimeItem>();
    types.Add<Timer>();

    // The daily reward, the daily wheel and the spin wheel.
    types.Add<DailyRewardDailySlot>();
    // The class is spelled this way, as are SpinWhellItem and WT_RewwardItem below. A rename has
    // to take in the class, this line and whatever data names it.
    types.Add<DailyRewardDay7Solt>();
    types.Add<DailyRewardPopup>();
    types.Add<DailyWheelButton>();
    // The nested DailyWheelSavedData is the wheel's saved record and not a component, so it has no
    // line.
    types.Add<DailyWheelReward>();
    types.Add<PigInAPokeRewarder>();
    types.Add<ReceivedDailyRewardPopup>();
    types.Add<Roulette>();
    types.Add<RouletteSlot>();
    types.Add<SpinWheel>();
    types.Add<SpinWheelAssistant>();
    types.Add<SpinWheelDot>();
    types.Add<SpinWhellItem>();

    // The weekend race and the weekly treasure path.
    types.Add<MagicRace>();
    types.Add<MagicRaceButton>();
    // Data refers to this type by its class name: the fuzzer's race template holds a MagicRaceCore
    // element, instantiates it and then asks the object for this component.
    types.Add<MagicRaceCore>();
    types.Add<MagicRaceRankItem>();
    types.Add<MagicRaceRanking>();
    types.Add<MagicRaceReward>();
    types.Add<WT_IAP>();
    types.Add<WT_RewardCard>();
    types.Add<WT_RewardItemAnimation>();
    types.Add<WT_RewardView>();
    types.Add<WT_RewwardItem>();
    // Its expiry date can be loaded and tested through static functions, without any object of
    // this type.
    types.Add<WeeklyTreasure>();
    types.Add<WeeklyTreasureButton>();

    // The gift boxes and the special gift.
    types.Add<Ad4GiftBox>();
    types.Add<GiftBox>();
    types.Add<GiftRewardPopup>();
    types.Add<SpecialGiftPopup>();
    types.Add<SpecialGiftReachEffect>();
    // The coin burst and the reward chest.
    types.Add<BoosterGiftBoxInMain>();
    types.Add<CoinBox>();
    types.Add<CollectionCoinEffect>();
    types.Add<CollectionCoinInShop>();
    types.Add<CoinEffect>();
    types.Add<CollectionCoins>();
}
