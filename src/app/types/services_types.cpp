#include "app/types/types.h"
#include "services/ads/ad_manager.h"
#include "services/ads/free_play_ads.h"
#include "services/ads/native_ad_view.h"
#include "services/ads/no_ad_popup.h"
#include "services/analytics/analytics_manager.h"
#include "services/purchases/iap_manager.h"
#include "services/system_sheet.h"
#include "services/time/true_time.h"

void ListServicesTypes(ComponentTypes& types) {
    types.Add<AdManager>();
    types.Add<AnalyticsManager>();
    types.Add<IAPManager>();
    types.Add<NativeAdView>();
    types.Add<NoAdPopup>();
    types.Add<FreePlayAds>();
    types.Add<SystemSheet>();
    types.Add<TrueTime>();
}
