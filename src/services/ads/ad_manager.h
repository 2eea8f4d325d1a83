#pragma once

#include "core/singletons.h"
#include "services/ads/ad_service.h"
#include "services/ads/ad_unit_id.h"

class NativeAdView;

/// The game's one way to adverts. It shows whatever it is asked for: the callers decide when an advert may show.
class AdManager final : public SingletonComponent<AdManager> {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    /// A watched advert is spent. Unless the next is loaded after the reward, the next request finds none ready.
    enum class Reload { No, AfterReward };

    /// What a "watch an advert" button does: shows the placement's advert, or else the no-advert scene. `grant` runs
    /// when the advert pays `rewardType` (any, for an empty one) and `owner` is still there. Answers whether it showed.
    static bool OfferReward(AdUnitId::IDs placement, std::string rewardType, Reload reload, const Object& owner,
                            std::function<void()> grant);

    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerView && bannerView->IsShown(); }
    /// In place of any earlier one.
    void RequestBanner();

    /// Nothing when none is ready.
    void ShowInterstitialAd();

    /// When none is ready, asks for one and answers false. Either way this callback replaces the earlier one. It is
    /// dropped when its owner is gone.
    bool ShowRewardedAd(AdUnitId::IDs placement, const Object& owner, RewardCallback callback);
    void RequestRewardedAd(AdUnitId::IDs placement);

    void CreateAndLoadNativeAds();
    /// False when there is no advert to put into the view.
    bool RegisterNativeAd(AdUnitId::IDs placement, NativeAdView& view);

    static inline PerRun<bool> Initialized;
    static inline PerRun<Event<>> onBannerLoad;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnServiceReady(const AdService::AdapterStatus& adapters);
    void CreateAndLoadInterstitial();

    Pin<AdService> service;
    Pin<Ad> bannerView;
    Pin<Ad> interstitialAd;
    OrderedMap<AdUnitId::IDs, NativeAd> nativeAds;
    OrderedMap<AdUnitId::IDs, Pin<Ad>> rewardedAds;
    Event<const AdReward&> onRewardedReceived;
};
