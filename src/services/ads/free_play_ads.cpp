#include "services/ads/free_play_ads.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "shell/settings/toggle_button.h"

void FreePlayAds::Fields(FieldList& fields) {
    fields("bombs", bombs)("target", target)("giftIcon", giftIcon)("lockIcon", lockIcon)("freeText", freeText);
    fields("normalTextColor", normalTextColor)("disableTextColor", disableTextColor);
}

void FreePlayAds::OnCreate() {
    if (target) target->onClick.Add(*this, &FreePlayAds::OnClicked);
}

void FreePlayAds::OnEnable() {
    const bool locked = !SessionInfo::current || SessionInfo::current->level() < firstLevel;
    SetLock(locked);
    SetEnable(!locked);
}

void FreePlayAds::SetLock(bool isLock) {
    if (lockIcon) lockIcon->SetLocalScale(isLock ? 1.0f : 0.0f);
    if (target) target->Owner().SetLocalScale(isLock ? 0.0f : 1.0f);
}

void FreePlayAds::SetEnable(bool enable) {
    if (target) target->SetOn(enable);
    if (freeText) freeText->color = enable ? normalTextColor : disableTextColor;
}

void FreePlayAds::OnClicked() {
    if (!target || !target->On() || bombs.empty()) return;
    AdManager::OfferReward(AdUnitId::REWARD_FREE_BOOSTER, "FreeBooster", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               if (self) self->Reward();
                           });
}

void FreePlayAds::Reward() {
    // The advert pays once for each showing of the button.
    if (!target || !target->On() || bombs.empty()) return;
    SetEnable(false);
    onRewardEvent.Invoke({{giftIcon, bombs.front()}});
}
