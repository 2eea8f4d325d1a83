#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/picture.h"

class SceneObject;

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What a rewarded advert pays, as set on its ad unit. The game goes by the type alone.
struct AdReward {
    std::string type;
    int amount = 1;
};

/// One advert of one ad unit. It lives for as long as it is pinned or on screen.
class Ad : public Object {
public:
    /// A banner shows as soon as it has loaded, unless it was hidden meanwhile. A failed load is not reported.
    virtual void Load() = 0;

    /// A full-screen advert is spent once it has been shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    /// Only for a banner.
    virtual void Hide() {}
    /// Only for a banner: whether it lies over the screen now, so that the pages can keep clear of it.
    virtual bool IsShown() const { return false; }
    virtual void Destroy() = 0;

    Event<> onLoaded;
    Event<const AdReward&> onEarnedReward;
    Event<> onClosed;
};

/// The pieces of an advert that the game lays out itself.
struct NativeAd {
    Picture image;
    Picture icon;
    Picture adChoicesIcon;
    std::string headline;
    std::string body;
    std::string callToAction;

    /// Makes a tap on that object count as a click on the advert.
    std::function<void(SceneObject&)> registerImage;
};

/// All that the game needs of an advertising network. Every answer comes in a later frame.
class AdService : public Object {
public:
    /// Whether each of the network's adapters is ready.
    using AdapterStatus = OrderedMap<std::string, bool>;

    virtual void Initialize(std::function<void(const AdapterStatus&)> onComplete) = 0;
    virtual Pin<Ad> Create(AdFormat format, const std::string& adUnitId) = 0;
    virtual void LoadNativeAd(const std::string& adUnitId, std::function<void(const NativeAd&)> onLoaded) = 0;
};
