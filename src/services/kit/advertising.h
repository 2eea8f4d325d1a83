#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "core/utils/waits.h"
#include "services/kit/kit_plugin.h"
#include "shell/pages/ui_assistant.h"

/// Which kinds of advert an integration serves.
enum class AdType { Regular = 1, Rewarded = 2 };

constexpr std::string_view EnumNames(AdType) {
    return "Regular Rewarded";
}

/// One advertising network, as the kit's controller reaches it. No network is built into this game.
class IAdIntegration : public KitPlugin<IAdIntegration> {
public:
    virtual void Initialize() {}
    /// Every two seconds.
    virtual void OnUpdate() {}
    virtual bool IsReady(AdType type) = 0;
    /// `onComplete` when an advert has been watched to its end; it may come in a later frame, or never.
    virtual void Show(AdType type, std::function<void()> onComplete) = 0;
    virtual std::string GetZoneID(AdType type) const = 0;
    virtual std::string GetAppID() const = 0;

    bool Serves(AdType type) const { return (typeMask & static_cast<int>(type)) != 0; }

    int typeMask = static_cast<int>(AdType::Regular) | static_cast<int>(AdType::Rewarded);
    bool active = true;
};

/// The kit's own advertising controller, beside the game's facade: a regular advert on each page tagged "ADS" (not
/// too often, not too early, and never for a player who bought them away) and rewarded adverts on request.
class Advertising final : public SceneSingleton<Advertising> {
public:
    using Reward = std::function<void()>;

    void Fields(FieldList& fields) override;

    /// With a reward the request is for a rewarded advert, which `force` lets past the pacing.
    void ShowAds(Reward pending, bool force);
    void ShowAds(IAdIntegration& integration, AdType type, bool force);

    int CountOfReadyAds(AdType type) const;
    void OnShowPage(const UIAssistant::Page& page);

    /// Once: the pending reward is then gone. A rewarded advert pays its own request's reward, and only on its
    /// completion; a request that ends without one leaves nothing pending.
    void GiveReward();

    int adDelay = 3;       ///< Minutes between regular adverts.
    int adFreeLevels = 5;  ///< Regular adverts wait until this level has been won.
    std::vector<IAdIntegration::Parameters> parameters;

    static inline PerRun<std::vector<std::unique_ptr<IAdIntegration>>> integrations;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine ShowingAds(IAdIntegration& integration, AdType type, bool force);
    std::vector<IAdIntegration*> ReadyFor(AdType type) const;
    static bool OwnsNoAds();

    std::optional<DelayedAccess> timeAccess;
    DelayedAccess adsUpdate{2};
    Reward reward;
    std::uint64_t rewardRequest = 0;  ///< Counts the requests, so that a showing knows when a later one replaced it.
};
