/*
 * Keeps adverts loaded ahead of need and passes rewards back to whoever asked for them. The
 * service is made in OnCreate and initialized in OnStart; its answer starts the first interstitial
 * and one rewarded advert per placement. Banners and native adverts load only on request. All
 * rewarded adverts report through one shared event, which holds a single callback at a time.
 */
#include "services/ads/ad_manager.h"

#include "engine/base/log.h"
#include "services/ads/house_ads.h"
#include "services/ads/native_ad_view.h"
#include "services/ads/no_ad_popup.h"
#include "services/service_settings.h"

namespace {

const AdUnitId& Units() {
    return ServiceSettings<AdUnitId>();
}

}  // namespace

bool AdManager::OfferReward(AdUnitId::IDs placement, std::string rewardType, Reload reload, const Object& owner,
                            std::function<void()> grant) {
    // Captures copies, because it runs long after this call has returned. A reward of another type
    // neither grants nor reloads.
    const auto onReward = [=](const AdReward& reward) {
        if (!rewardType.empty() && reward.type != rewardType) return;
        grant();
        if (reload == Reload::AfterReward) Instance->RequestRewardedAd(placement);
    };
    const bool isShown = Instance && Instance->ShowRewardedAd(placement, owner, onReward);
    if (!isShown) NoAdPopup::Show();
    return isShown;
}

void AdManager::OnCreate() {
    service = MakeHouseAds();
}

void AdManager::OnStart() {
    // The answer comes in a later frame, when the manager may be gone, hence the check of `self`.
    service->Initialize([self = Ref(this)](const AdService::AdapterStatus& adapters) {
        if (self) self->OnServiceReady(adapters);
    });
}

void AdManager::OnServiceReady(const AdService::AdapterStatus& adapters) {
    Initialized = true;
    Log::Info("AdManager was initialized");
    for (const auto& [name, isReady] : adapters)
        Log::Info("Adapter: {} {}", name, isReady ? "is initialized." : "not ready.");

    CreateAndLoadInterstitial();
    rewardedAds.clear();
    for (const AdUnitId::IDs placement : Units().RewardedVideos.keys()) RequestRewardedAd(placement);
}

void AdManager::OnDestroy() {
    if (bannerView) bannerView->Destroy();
    if (interstitialAd) interstitialAd->Destroy();
}

void AdManager::ShowBanner() {
    if (bannerView)
        bannerView->Show();
    else
        RequestBanner();
}

void AdManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdManager::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = service->Create(AdFormat::Banner, Units().BannerAdUnitId);
    bannerView->onLoaded.Add([] { onBannerLoad->Invoke(); });
    bannerView->Load();
}

void AdManager::CreateAndLoadInterstitial() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = service->Create(AdFormat::Interstitial, Units().InterstitialAds.at(AdUnitId::INTERSTITIAL));
    // Closing one interstitial loads the next, so the cycle keeps itself going after the first
    // call.
    interstitialAd->onClosed.Add(*this, &AdManager::CreateAndLoadInterstitial);
    interstitialAd->Load();
}

void AdManager::ShowInterstitialAd() {
    // A failure to show is logged and goes no further, so the caller carries on as if no advert
    // had been ready.
    try {
        if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
    } catch (const std::exception& failure) {
        Log::Warning("The interstitial did not show: {}", failure.what());
    }
}

bool AdManager::ShowRewardedAd(AdUnitId::IDs placement, const Object& owner, RewardCallback callback) {
    // Cleared even when no advert turns out to be ready, so a reward can never reach an earlier
    // caller. The new callback is in place before Show.
    onRewardedReceived.Clear();
    if (callback) onRewardedReceived.Add(owner, std::move(callback));

    // A spent advert stays in the map but is no longer loaded, so it falls through to a new
    // request.
    if (const Pin<Ad>* ad = rewardedAds.find(placement); ad && (*ad)->IsLoaded()) {
        (*ad)->Show();
        return true;
    }
    RequestRewardedAd(placement);
    return false;
}

void AdManager::RequestRewardedAd(AdUnitId::IDs placement) {
    const Pin<Ad> ad = service->Create(AdFormat::Rewarded, Units().RewardedVideos.at(placement));
    // Forwards to whichever callback is registered when the reward arrives, not when the advert
    // was requested.
    ad->onEarnedReward.Add(*this, [this](const AdReward& reward) { onRewardedReceived(reward); });
    ad->Load();
    rewardedAds[placement] = ad;
}

void AdManager::CreateAndLoadNativeAds() {
    for (const AdUnitId::IDs placement : {AdUnitId::NATIVE_LEVEL_CLEAR, AdUnitId::NATIVE_LEVEL_FAIL}) {
        service->LoadNativeAd(Units().NativeAds.at(placement), [self = Ref(this), placement](const NativeAd& ad) {
            if (self) self->nativeAds[placement] = ad;
        });
    }
}

bool AdManager::RegisterNativeAd(AdUnitId::IDs placement, NativeAdView& view) {
    // A view already registered keeps its advert and counts as success. Otherwise the answer
    // depends on whether CreateAndLoadNativeAds has already brought one for this placement.
    if (view.Registered) return true;
    const NativeAd* ad = nativeAds.find(placement);
    if (ad) view.Fill(*ad);
    return ad != nullptr;
}
