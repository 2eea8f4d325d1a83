#pragma once

#include <vector>

#include "services/ads/ad_service.h"
#include "services/provider_conditions.h"

/// `data/settings/house_ads.xml`: what an advertising account would hold.
struct HouseAdSettings {
    struct Poster {
        void Fields(FieldList& fields);

        Picture picture;
        Picture icon;
        std::string headline;
        std::string body;
        std::string action;  ///< What its button says on a full-screen advert; the settings' own when empty.
    };

    static constexpr const char* fileName = "house_ads";
    void Fields(FieldList& fields);

    ProviderConditions conditions;
    float rewardSeconds = 5;  ///< How long a rewarded advert must be watched.
    std::string storePage;    ///< Where a tap on a house advert leads.
    std::string callToAction;
    OrderedMap<std::string, std::string> rewardTypes;  ///< By ad unit.
    std::vector<Poster> posters;                       ///< Shown in turn.
};

/// The advertising network of a build that has none: it shows the game's own posters.
Pin<AdService> MakeHouseAds();
