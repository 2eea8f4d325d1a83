#pragma once

#include <string_view>

/// All that the shop and the offers sell. The names are the ids of the catalogue, and preference keys too.
enum class ProductID {
    StarterBundle,
    MagicBundle,
    SuperBundle,
    MegaBundle,
    AwesomeBundle,
    UltimateBundle,
    RemoveAds,
    Coins1,
    Coins2,
    Coins3,
    Coins4,
    Coins5,
    Coins6,
    // Sold for coins, so not in the catalogue.
    glove_3,
    crossbomb_3,
    firework_3,
    // The seasonal offers.
    HalloweenBundle,
    ThanksGivingOffer,
    ChristmasOffer,
    // Paid out by their cards, not by the catalogue.
    WeeklyTreasure1,
    WeeklyTreasure2,
    WeeklyTreasure3,
    WeeklyTreasure4,
    WeeklyTreasure5,
    WeeklyTreasure6,
};

constexpr std::string_view EnumNames(ProductID) {
    return "StarterBundle MagicBundle SuperBundle MegaBundle AwesomeBundle UltimateBundle RemoveAds Coins1 Coins2 "
           "Coins3 Coins4 Coins5 Coins6 glove_3 crossbomb_3 firework_3 HalloweenBundle ThanksGivingOffer "
           "ChristmasOffer WeeklyTreasure1 WeeklyTreasure2 WeeklyTreasure3 WeeklyTreasure4 WeeklyTreasure5 "
           "WeeklyTreasure6";
}
