/*
 * Shows the goals of the coming level for a moment, then hides the panel and reports through
 * OnHidePopup whether an advert reward was earned. Show rebuilds the goal entries and starts
 * TransitionIn; after that a timeout, a background tap or a reward leads to Hide. Three flags
 * steer this: `touchEnable` lets the timeout and the tap through, `adShowing` holds both back, and
 * `hiding` refuses a new advert. The entries are pooled and animate themselves.
 */
#include "level_screen/popups/level_start_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/curve.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level_screen/target_panel_preview.h"
#include "rules/goals/target_counter.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/flow/running_level.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"

namespace {

constexpr const char* panelName = "BoostersMenu";
// Compared with `>`, so level 10 has no offer and level 11 is the first to have one.
constexpr int lastLevelWithoutOffer = 10;

// Seconds.
constexpr float untilTouchable = 0.75f;
constexpr float untilHidden = 2;
constexpr float hideClipTime = 0.667f;
constexpr float entryGrowTime = 17.0f / 60;
constexpr float entryFadeTime = 10.0f / 60;
constexpr float entryShrunk = 0.3f;

}  // namespace

void LevelStartPopup::Fields(FieldList& fields) {
    fields("adObject", adObject)("goalAnim", goalAnim)("targetContainer", targetContainer);
    fields("targetPool", targetPool)("goalTemplate", goalTemplate)("type", type);
}

void LevelStartPopup::OnCreate() {
    BindButton(*this, "Background", &LevelStartPopup::OnBGClicked);
    if (adObject) BindButton(*this, "Advert", &LevelStartPopup::BtnAdClicked);
}

void LevelStartPopup::OnEnable() {
    if (!adShowing) Show();
    AnalyticsManager::LogCustomEvent("Popup_LevelGoalPreview", RunningLevel());
}

void LevelStartPopup::OnDisable() {
    // An advert still open when the preview went must not keep the next level's preview from showing.
    adShowing = false;
    hiding = false;
}

void LevelStartPopup::OnApplicationPause(bool paused) {
    // Back from an advert that was closed early: a tap hides the preview again.
    if (!paused) adShowing = false;
}

void LevelStartPopup::Show() {
    adShowing = false;
    hiding = false;
    // Must come before TransitionIn, which plays the show animation of the entries found in
    // `previewGoals`.
    CreatGoals();
    StartRoutine(TransitionIn());
}

// Borrows the counters that TargetPanelPreview makes: the picture and text of each are copied into
// an entry of this popup, and the counter's object is destroyed.
void LevelStartPopup::CreatGoals() {
    // Loops over a copy, since MoveIntoPool erases from `previewGoals` and would invalidate the
    // loop's iterators.
    for (const auto& shown : std::vector(previewGoals)) MoveIntoPool(shown);

    std::vector<Ref<ILevelGoal>> goals = TargetPanelPreview::PreviewedGoals(type);
    // Gives the goals an order by object name that does not depend on how they were collected;
    // goals of equal name may come in either order.
    std::ranges::sort(goals, {}, [](const Ref<ILevelGoal>& goal) { return goal->Owner().name; });

    for (const Ref<TargetCounter>& counter : TargetPanelPreview::PreviewCounters(goals, type)) {
        SceneObject& object = counter->Owner();
        object.SetActive(false);
        object.SetParent(Owner(), false);
        object.SetLocalPosition(Vec2(0));
        object.SetLocalScale(1);
        const auto icon = object.Find("Icon");
        // A counter without an "Icon" child gives an empty picture, and its text is still shown.
        const Picture picture = icon ? icon->GetComponent<Image>()->picture : Picture{};
        const std::string text = counter->counter->text;
        object.Destroy();

        const Ref<LevelStartPopupPreviewGoal> entry = GetPreviewGoal();
        entry->Initialize(picture, text);
        previewGoals.push_back(entry);
    }
}

// Clones the template only when the pool is empty. After a preview of two goals, one of three
// takes two entries from the pool and clones one.
Ref<LevelStartPopupPreviewGoal> LevelStartPopup::GetPreviewGoal() {
    Ref<LevelStartPopupPreviewGoal> entry;
    if (!poolList.empty()) {
        entry = poolList.front();
        poolList.erase(poolList.begin());
    } else {
        entry = Instantiate(*goalTemplate);
        // Only a clone needs this: pooled entries are moved to another parent but never switched
        // off here.
        entry->Owner().SetActive(true);
    }
    entry->Owner().SetParent(targetContainer, false);
    entry->Owner().SetLocalScale(1);
    return entry;
}

void LevelStartPopup::MoveIntoPool(const Ref<LevelStartPopupPreviewGoal>& entry) {
    entry->Owner().SetParent(targetPool, false);
    // `entry` must not refer to an element of `previewGoals` itself, or this erase would change it
    // before it is added to the pool. CreatGoals passes elements of a copy.
    std::erase(previewGoals, entry);
    poolList.push_back(entry);
}

Routine LevelStartPopup::TransitionIn() {
    goalAnim->Play("GoalFrame_Show");
    if (adObject) adObject->SetActive(RunningLevel() > lastLevelWithoutOffer);
    for (const auto& entry : previewGoals) entry->PlayShowAnimatoion();
    co_await Seconds(untilTouchable);
    touchEnable = true;
    co_await Seconds(untilHidden);
    // Read after the wait, because much can happen during it: a tap has already started Hide,
    // which clears `touchEnable`, and an open advert keeps the preview up.
    if (touchEnable && !adShowing) {
        StartRoutine(Hide(false));
        AnalyticsManager::LogCustomEvent("LevelStart_HideByDelayTime", RunningLevel());
    }
}

void LevelStartPopup::OnBGClicked() {
    if (!touchEnable || adShowing) return;
    AnalyticsManager::LogCustomEvent("LevelStart_HideByClickEvent", RunningLevel());
    StartRoutine(Hide(false));
}

Routine LevelStartPopup::Hide(bool reward) {
    // The flags change before the wait for the clip, so a tap, the timeout or the advert button
    // cannot start a second way out meanwhile.
    hiding = true;
    touchEnable = false;
    adShowing = false;
    goalAnim->Play("GoalFrame_Hide");
    co_await Seconds(hideClipTime);
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    // Sent whether or not there was a UIAssistant to hide the panel. The timeout and the tap send
    // false; only an earned reward sends true.
    OnHidePopup->Invoke(reward);
}

void LevelStartPopup::BtnAdClicked() {
    // Once the preview is on its way out, an advert would lose its reward.
    if (hiding) return;
    ostrel::SoundManager::Shot("UIButton");
    AnalyticsManager::LogCustomEvent("Ad_LevelStart_ExtraMove", RunningLevel());
    if (!AdManager::OfferReward(AdUnitId::REWARD_MOVES_5, "", AdManager::Reload::No, *this, [self = Ref(this)] {
            if (self) self->OnRewardedReceived();
        }))
        return;
    // Set only when the offer was taken up, so a refused one leaves the timeout and the tap
    // working.
    adShowing = true;
}

void LevelStartPopup::OnRewardedReceived() {
    // Calls Hide directly, past the checks in OnBGClicked, where `adShowing` could still stop it.
    StartRoutine(Hide(true));
    AnalyticsManager::LogCustomEvent("Ad_LevelStart_ExtraMove_Rewarded", RunningLevel());
}

void LevelStartPopupPreviewGoal::Fields(FieldList& fields) {
    fields("iconImage", iconImage)("counter", counter);
}

void LevelStartPopupPreviewGoal::OnConstruct() {
    // Fetched this early because Initialize and Grow use it without a test.
    group = GetComponent<CanvasGroup>();
}

void LevelStartPopupPreviewGoal::Initialize(const Picture& icon, const std::string& count) {
    iconImage->picture = icon;
    SetCounterText(count);
    // Puts the entry at the start of its show animation; one from the pool may still have the full
    // size and opacity of its last use.
    Owner().SetLocalScale(entryShrunk);
    group->opacity = 0;
}

void LevelStartPopupPreviewGoal::SetCounterText(const std::string& value) const {
    const Ref<Label> label = counter->GetComponent<Label>();
    if (!label) return;
    // With glyphs, "12" becomes "<sprite=1><sprite=2>". Other characters are dropped, so a text
    // without digits leaves the label empty.
    if (!label->style.glyphs.empty()) {
        label->text.clear();
        for (const char digit : value)
            if (digit >= '0' && digit <= '9') label->text += fmt::format("<sprite={}>", digit);
    } else {
        label->text = value;
    }
}

void LevelStartPopupPreviewGoal::PlayShowAnimatoion() {
    // A Grow still running would write the same scale and opacity in the same frames.
    StopAllRoutines();
    StartRoutine(Grow(1, 1, entryGrowTime, entryFadeTime));
}

void LevelStartPopupPreviewGoal::PlayHideAnimation() {
    StopAllRoutines();
    StartRoutine(Grow(entryShrunk, 0, entryFadeTime, entryFadeTime));
}

// Starts from the current scale and opacity, so it can take over halfway through another
// animation. Only x is read, so the scale has to be uniform.
Routine LevelStartPopupPreviewGoal::Grow(float scale, float opacity, float scaleTime, float opacityTime) {
    const float fromScale = Owner().LocalScale().x;
    const float fromOpacity = group->opacity;
    for (float time = 0;; time += Time::Delta()) {
        Owner().SetLocalScale(fromScale + (scale - fromScale) * Eased(Ease::OutBack, time / scaleTime));
        group->opacity = Lerp(fromOpacity, opacity, Eased(Ease::Out, time / opacityTime));
        // Tested after the values are written, so the last frame still sets them. The shorter part
        // runs past its end: with 17/60 and 10/60 seconds the fade's share reaches 1.7, and the
        // easing has to hold its end value there.
        if (time >= std::max(scaleTime, opacityTime)) break;
        co_await NextFrame();
    }
}

void StartLevelButton::OnCreate() {
    GetComponent<Button>()->onClick.Add(*this, &StartLevelButton::OnClick);
}

void StartLevelButton::OnClick() {
    // A tap while `uiAnimation` is above 0 is dropped, not kept for later.
    if (*CPanel::uiAnimation <= 0 && SessionAssistant::main) SessionAssistant::main->StartSession();
}
