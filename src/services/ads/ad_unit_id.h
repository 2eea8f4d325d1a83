/*
 * Holds ad unit ids as data: a single string for the banner, and for interstitial, rewarded and
 * native adverts a map from placement to id.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

class FieldList;

/// The ad unit of each placement, from `data/settings/ad_units.xml`.
struct AdUnitId {
    enum class IDs {
        REWARD_COINS_50,
        REWARD_COINS_100,
        REWARD_GIFT_BOX,
        REWARD_MOVES_5,
        REWARD_GET_DOUBLE,
        NATIVE_LEVEL_CLEAR,
        NATIVE_LEVEL_FAIL,
        INTERSTITIAL,
        TOP_BANNER,
        REWARD_LEVELCLEAR_COIN_X5,
        REWARD_MAGIC_WHEEL,
        REWARD_FREE_BOOSTER,
    };
    using enum IDs;

    friend constexpr std::string_view EnumNames(IDs) {
        // The words follow the order of the enumerators, so a new placement goes into both lists
        // at the same position.
        return "REWARD_COINS_50 REWARD_COINS_100 REWARD_GIFT_BOX REWARD_MOVES_5 REWARD_GET_DOUBLE NATIVE_LEVEL_CLEAR "
               "NATIVE_LEVEL_FAIL INTERSTITIAL TOP_BANNER REWARD_LEVELCLEAR_COIN_X5 REWARD_MAGIC_WHEEL "
               "REWARD_FREE_BOOSTER";
    }

    static constexpr const char* fileName = "ad_units";
    void Fields(FieldList& fields);

    std::string BannerAdUnitId;
    // All three maps share the key type IDs, so the compiler does not notice a placement entered
    // under the wrong format.
    OrderedMap<IDs, std::string> InterstitialAds;
    OrderedMap<IDs, std::string> RewardedVideos;
    OrderedMap<IDs, std::string> NativeAds;
};
