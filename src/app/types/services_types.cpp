/*
 * Enters the types that deal with the world outside the game: ads, analytics, purchases, the shop,
 * social features, vibration and time. It only names them, so calling it starts no service and
 * sends nothing. The debug panel also has its header under services but is entered by
 * ListShellTypes.
 */
#include "app/types/types.h"
#include "services/ads/ad_manager.h"
#include "services/ads/free_play_ads.h"
#include "services/ads/native_ad_view.h"
#include "services/ads/no_ad_popup.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/service_assistant.h"
#include "services/device/vibration.h"
#include "services/kit/advertising.h"
#include "services/kit/kit_analytics.h"
#include "services/kit/kit_store.h"
#include "services/offers/offers.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/shop_item.h"
#include "services/shop/shop.h"
#include "services/shop/shop_card.h"
#include "services/social/online.h"
#include "services/system_sheet.h"
#include "services/time/true_time.h"

void ListServicesTypes(ComponentTypes& types) {
    types.Add<AdManager>();
    types.Add<Advertising>();
    types.Add<AnalyticsManager>();
    types.Add<ContentVibration>();
    types.Add<FreePlayAds>();
    // Purchases involve several types: this manager, ShopItem, and the buttons among the shop's
    // entries below. WT_IAP, the weekly treasure's own, is in ListFeaturesTypes.
    types.Add<IAPManager>();
    types.Add<NativeAdView>();
    types.Add<NoAdPopup>();
    types.Add<Online>();
    types.Add<PlovetAnalytics>();
    types.Add<PlovetStore>();
    types.Add<PlovetStoreGroup>();
    types.Add<PlovetStoreItem>();
    types.Add<ServiceAssistant>();
    types.Add<ShareButton>();
    types.Add<ShopItem>();
    types.Add<SocialModeMask>();
    types.Add<SystemSheet>();
    // Reading a time server's answer is the work of Sntp, whose ReadReply is a static function
    // that throws on a bad reply. It is not a component and has no line.
    types.Add<TrueTime>();
    types.Add<UserAvatar>();
    types.Add<Vibration>();

    // The shop and the offers.
    types.Add<BundlePreview>();
    types.Add<EventIAPButton>();
    types.Add<RemoveAdButton>();
    types.Add<StarterIAPButton>();
    // The shop is entered in parts: the page, its tabs, the contents of its cards and the ad
    // button are separate types.
    types.Add<Shop>();
    types.Add<ShopAdButton>();
    types.Add<ShopTabMenu>();
    types.Add<ShopCardContents>();
}
