/*
 * Ties each member of AdUnitId to the name it has in the settings.
 */
#include "services/ads/ad_unit_id.h"

#include "engine/data/fields.h"

void AdUnitId::Fields(FieldList& fields) {
    fields("BannerAdUnitId", BannerAdUnitId)("InterstitialAds", InterstitialAds);
    fields("RewardedVideos", RewardedVideos)("NativeAds", NativeAds);
}
