/*
 * Picks a ready integration at random and shows its advert, either because a tagged page opened or
 * because a caller asked. Both ways end in ShowingAds, a routine that waits for the interface
 * animation, checks again what may have changed meanwhile and applies the pacing to regular
 * adverts that are not forced. A reward waits in the shared `reward` field only until its own
 * showing takes it over, and the request counter tells a showing whether that reward is still its
 * own.
 */
#include "services/kit/advertising.h"

#include <algorithm>

#include "core/random/picks.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "services/debug/debug_panel.h"
#include "shell/pages/panel.h"
#include "shell/profile/current_user.h"

namespace {
constexpr const char* advertsTag = "ADS";
constexpr float secondsAMinute = 60;
}  // namespace

void Advertising::Fields(FieldList& fields) {
    fields("adDelay", adDelay)("adFreeLevels", adFreeLevels)("parameters", parameters);
}

void Advertising::OnStart() {
    // Built here and not with the member, so that it uses adDelay as configured: 3 minutes make
    // 180 seconds.
    timeAccess.emplace(static_cast<float>(adDelay) * secondsAMinute);

    *integrations = IAdIntegration::MakeAll(parameters);
    for (const auto& integration : *integrations) integration->Initialize();

    UIAssistant::onShowPage->Add(*this, &Advertising::OnShowPage);
    // The button belongs to the debug panel and may outlast this controller, hence the check
    // before the call. Having no reward, it asks for a regular advert, past the pacing.
    DebugPanel::AddDelegate("Show Video Ads", [self = Ref(this)] {
        if (self) self->ShowAds(nullptr, true);
    });
}

void Advertising::OnUpdate() {
    if (adsUpdate.GetAccess())
        for (const auto& integration : *integrations) integration->OnUpdate();
    if (!Device::IsDebugBuild() || !DebugPanel::main) return;
    for (const auto& integration : *integrations) {
        if (!integration->active) continue;
        for (const AdType type : {AdType::Regular, AdType::Rewarded})
            if (integration->Serves(type))
                DebugPanel::Log(integration->GetName() + " " + EnumName(type), "Ads",
                                integration->IsReady(type) ? "Ready" : "Not ready");
    }
}

bool Advertising::OwnsNoAds() {
    return CurrentUser::main && CurrentUser::main->Item(ItemID::noads) > 0;
}

std::vector<IAdIntegration*> Advertising::ReadyFor(AdType type) const {
    std::vector<IAdIntegration*> ready;
    for (const auto& integration : *integrations)
        if (integration->active && integration->Serves(type) && integration->IsReady(type))
            ready.push_back(integration.get());
    return ready;
}

int Advertising::CountOfReadyAds(AdType type) const {
    return static_cast<int>(ReadyFor(type).size());
}

void Advertising::ShowAds(Reward pending, bool force) {
    const AdType type = pending ? AdType::Rewarded : AdType::Regular;
    // A regular request leaves a rewarded one that waits to show as it is.
    if (type == AdType::Rewarded) {
        // A newer rewarded request replaces one still waiting. The raised count makes the older
        // showing stop without an advert.
        reward = std::move(pending);
        ++rewardRequest;
    }
    // Owning the item blocks even a forced regular advert, but not a rewarded one, which the
    // player asked for.
    if (type == AdType::Regular && OwnsNoAds()) return;

    const std::vector<IAdIntegration*> candidates = ReadyFor(type);
    if (candidates.empty()) {
        // Nothing can be shown, so the reward is dropped unpaid and not left for GiveReward to pay
        // later.
        if (type == AdType::Rewarded) reward = nullptr;
        return;
    }
    ShowAds(*Utils::GetRandom(candidates), type, force);
}

void Advertising::ShowAds(IAdIntegration& integration, AdType type, bool force) {
    DebugPanel::Log("Ad Request", "Ads", integration.GetName() + ": " + EnumName(type));
    StartRoutine(ShowingAds(integration, type, force));
}

void Advertising::OnShowPage(const UIAssistant::Page& page) {
    if (!page.HasTag(advertsTag) || OwnsNoAds()) return;
    const std::vector<IAdIntegration*> candidates = ReadyFor(AdType::Regular);
    if (!candidates.empty()) ShowAds(*Utils::GetRandom(candidates), AdType::Regular, false);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the run's integrations outlive it
Routine Advertising::ShowingAds(IAdIntegration& integration, AdType type, bool force) {
    // A rewarded request is answered by its own advert alone: the reward goes with it, so that neither a page advert
    // nor a later request can pay it, and it is pending no longer once the request has ended, watched or not.
    const std::uint64_t request = rewardRequest;
    co_await While([] { return *CPanel::uiAnimation > 0; });
    std::shared_ptr<Reward> own;
    if (type == AdType::Rewarded) {
        // A later request took its place while it waited.
        if (request != rewardRequest || !reward) co_return;
        // std::function may copy the callback; through the shared pointer all copies refer to one
        // reward, which can therefore be paid only once.
        own = std::make_shared<Reward>(std::exchange(reward, nullptr));
    }
    // The integration was ready when picked, but the wait came in between. A rewarded request that
    // ends here loses its reward, already taken out of the field.
    if (!integration.IsReady(type)) co_return;
    if (type == AdType::Regular && !force) {
        // With adFreeLevels at 5, a score of 0 on level 5 counts as early, and so does having no
        // current user.
        const bool isEarly = !CurrentUser::main || CurrentUser::main->GetScore(adFreeLevels) == 0;
        if (isEarly || !timeAccess->GetAccess()) co_return;
    }
    // Rewarded and forced adverts reset the timer as well, so they count towards the pacing of the
    // regular ones.
    timeAccess->ResetTimer();
    integration.Show(type, [own] {
        if (own && *own) std::exchange(*own, nullptr)();
    });
}

void Advertising::GiveReward() {
    // The field is emptied before the call, so a reward that itself leads back here is not paid
    // twice. Once a showing has taken the reward over, there is nothing here to pay.
    if (const Reward pending = std::exchange(reward, nullptr)) pending();
}
