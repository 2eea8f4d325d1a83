#include "app/types/types.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "features/rewards/booster_gift_box.h"
#include "features/rewards/collection_coins.h"
#include "features/spin_wheel/spin_wheel.h"
#include "features/stand_in/map_entry_stand_in.h"
#include "features/timers/limited_time_item.h"
#include "features/timers/timer.h"

void ListFeaturesTypes(ComponentTypes& types) {
    types.Add<LimitedTimeItem>();
    types.Add<Timer>();

    // The daily reward, the daily wheel and the spin wheel.
    types.Add<DailyRewardDailySlot>();
    types.Add<DailyRewardDay7Solt>();
    types.Add<DailyRewardPopup>();
    types.Add<DailyWheelButton>();
    types.Add<DailyWheelReward>();
    types.Add<MapEntryStandIn>();
    types.Add<PigInAPokeRewarder>();
    types.Add<ReceivedDailyRewardPopup>();
    types.Add<Roulette>();
    types.Add<RouletteSlot>();
    types.Add<SpinWheel>();
    types.Add<SpinWheelAssistant>();
    types.Add<SpinWheelDot>();
    types.Add<SpinWhellItem>();

    // The coin burst and the reward chest.
    types.Add<BoosterGiftBoxInMain>();
    types.Add<CoinBox>();
    types.Add<CollectionCoinEffect>();
    types.Add<CollectionCoinInShop>();
    types.Add<CoinEffect>();
    types.Add<CollectionCoins>();
}
