/*
 * Runs a button that trades a watched advert for the first booster in its list. OnEnable resets
 * the offer and locks or opens it by level; a click asks AdManager for the advert, whose reward
 * comes back through Reward. The toggle state of `target` is the guard throughout: while it is
 * off, clicks and rewards are ignored.
 */
#include "services/ads/free_play_ads.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "shell/localization/localization_assistant.h"
#include "shell/settings/toggle_button.h"

void FreePlayAds::Fields(FieldList& fields) {
    fields("bombs", bombs)("target", target)("giftIcon", giftIcon)("lockIcon", lockIcon)("freeText", freeText);
    fields("normalTextColor", normalTextColor)("disableTextColor", disableTextColor);
    fields("freeTextOutline", freeTextOutline)("normalOutline", normalOutline)("disableOutline", disableOutline);
    fields("wonKey", wonKey)("wonMark", wonMark);
}

void FreePlayAds::OnCreate() {
    // Reward() takes bombs.front(), which an empty list does not have.
    if (bombs.empty()) throw std::runtime_error("The free booster button has no booster to give");
    target->onClick.Add(*this, &FreePlayAds::OnClicked);
}

void FreePlayAds::OnEnable() {
    ShowWon(false);
    // With fromLevel at 6, level 5 is locked and level 6 is open. Having no session counts as
    // locked.
    const bool isLocked = !SessionInfo::current || SessionInfo::current->level() < fromLevel;
    SetLock(isLocked);
    SetEnable(!isLocked);
}

void FreePlayAds::SetLock(bool isLock) const {
    lockIcon->SetLocalScale(isLock ? 1.0f : 0.0f);
    target->Owner().SetLocalScale(isLock ? 0.0f : 1.0f);
}

void FreePlayAds::SetEnable(bool enable) {
    target->SetOn(enable);
    if (freeText) freeText->color = enable ? normalTextColor : disableTextColor;
    if (freeTextOutline) freeTextOutline->style.outlineColor = enable ? normalOutline : disableOutline;
}

void FreePlayAds::OnClicked() {
    if (!target->On()) return;
    AdManager::OfferReward(AdUnitId::REWARD_FREE_BOOSTER, "FreeBooster", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               // The component may be gone by the time the advert pays, so the
                               // reference is tested first.
                               if (self) self->Reward();
                           });
}

void FreePlayAds::Reward() {
    // The advert pays once for each showing of the button.
    if (!target->On()) return;
    // Switching off comes first: it greys the text, and ShowWon then gives the won phrase its
    // normal colour again.
    SetEnable(false);
    ShowWon(true);
    onRewardEvent({{giftIcon, bombs.front()}});
}

void FreePlayAds::ShowWon(bool won) {
    // The panel says at once that the bomb is the player's, long before it lands on the board.
    if (wonMark) wonMark->SetLocalScale(won ? 1.0f : 0.0f);
    // Without a label or a phrase only the mark changes.
    if (!freeText || wonKey.empty()) return;
    if (won) {
        // Kept so that the next ShowWon(false) can put the offer back; without a stored text that
        // call leaves the label alone.
        offerText = freeText->text;
        freeText->text = Phrase(wonKey);
        freeText->color = normalTextColor;
    } else if (offerText) {
        freeText->text = *offerText;
        offerText.reset();
    }
}
