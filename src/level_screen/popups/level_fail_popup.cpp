/*
 * Runs the offer made when a level has no moves left, as one coroutine that waits on a field the
 * buttons write. NoMoreMoves raises the fail count, opens the panel and polls `result`; the coin
 * and advert handlers set it to Continue, while giving up hides the panel and goes back without
 * writing an answer. The static `main` joins the two sides, so the waiting code tests it before
 * each use.
 */
#include "level_screen/popups/level_fail_popup.h"

#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "level_screen/boosters/booster_overlay.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/ads/native_ad_view.h"
#include "services/analytics/analytics_manager.h"
#include "services/purchases/iap_manager.h"
#include "shell/app/app_manager.h"
#include "shell/flow/game_controller.h"
#include "shell/flow/running_level.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {

constexpr const char* panelName = "LosePopup";
constexpr int extraMoves = 5;

// Seconds.
constexpr float openingTime = 1.417f;
constexpr float afterClosing = 0.5f;
// The least time to wait for the moves; NoMoreMoves then polls until none is still coming, so a
// longer flight is covered too.
constexpr float afterMoves = 2;

void SetPanelVisible(bool visible) {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, visible);
}

}  // namespace

// A count of 1 gives 500, 2 gives 900 and 3 gives 1400; the fourth offer and later ones stay at
// 2000.
int LevelFailPopup::PriceOf(int failCount) {
    switch (failCount) {
        case 1:
            return 500;
        case 2:
            return 900;
        case 3:
            return 1400;
        default:
            return 2000;
    }
}

Routine LevelFailPopup::NoMoreMoves(bool canContinue) {
    // Raised before the panel opens, because SetPrice reads it there: a count going from 1 to 2
    // makes this offer cost 900.
    ++GameController::Instance()->FailCount;
    SetPanelVisible(true);
    // Passed on at each offer, since OnEnable does not reset `canContinue` or the two buttons.
    if (main) main->OfferContinue(canContinue);
    co_await Seconds(openingTime);
    // Ends on an answer or once `main` is empty, so `main` is tested again before the result is
    // read. An answer given during the opening time is kept in `result` and ends the wait at its
    // first check.
    co_await While([] { return main && main->Wait(); });
    if (!main || main->GetResult() != Continue) co_return;

    SetPanelVisible(false);
    co_await Seconds(afterClosing);
    ExtraMovesEffect::Bring(extraMoves);
    co_await Seconds(afterMoves);
    // The loop must not look at the moves before the last one has landed, or it would find none left.
    co_await While([] { return ExtraMovesEffect::main && ExtraMovesEffect::main->MovesComing(); });
    co_await NextFrame();
}

void LevelFailPopup::Fields(FieldList& fields) {
    fields("nativeAdView", nativeAdView)("layout", layout)("toast", toast)("coinText", coinText);
    fields("coin2Continue", coin2Continue)("ad2Continue", ad2Continue);
}

void LevelFailPopup::OnConstruct() {
    BasePopup::OnConstruct();
    main = this;
}

void LevelFailPopup::OnCreate() {
    coin2Continue->onClick.Add(*this, &LevelFailPopup::BtnGetExtraMoveByCoin);
    ad2Continue->onClick.Add(*this, &LevelFailPopup::BtnGetExtraMoveByAd);
    BindButton(*this, "GiveUp", &LevelFailPopup::BtnCloseClicked);
    BindButton(*this, "NoAds", &LevelFailPopup::BtnPurchaseRemoveAdClicked);
    // A purchase can complete long after the tap, so the button is refreshed by this event and not
    // by the tap handler.
    AppManager::onRemoveAdsPurchase->Add(*this, &LevelFailPopup::ShowRemoveAds);
}

void LevelFailPopup::ShowRemoveAds() {
    if (const auto button = Owner().FindDescendant("NoAds")) button->SetActive(AppManager::AdAvailable());
}

void LevelFailPopup::OnEnable() {
    if (nativeAdView) nativeAdView->Show(AdUnitId::NATIVE_LEVEL_FAIL);
    // An answer left from the offer before would end the wait in NoMoreMoves at once.
    result = None;
    for (const Ref<SceneObject>& filled : {layout, toast})
        if (filled) Rect::Of(*filled).FillParent();
    if (AdManager::Instance) AdManager::Instance->HideBanner();
    onStart->Invoke();
    ShowRemoveAds();
    // The moves are spent: the falling tune says so before the offer is read. Giving up leaves at once, so this is the
    // only time that a lost level is heard.
    AudioAssistant::Shot("YouLose");
    StartRoutine(Show());
}

// The counterpart of HideBanner in OnEnable; the two must stay paired.
void LevelFailPopup::OnDisable() {
    AppManager::ShowBannerAd();
}

Routine LevelFailPopup::Show() {
    SetPrice();
    co_await Seconds(openingTime);
}

void LevelFailPopup::SetPrice() {
    // Kept in a field so that the price shown is also the price charged.
    continuePrice = PriceOf(GameController::Instance()->FailCount);
    coinText->text = std::to_string(continuePrice);
}

void LevelFailPopup::OfferContinue(bool offered) {
    canContinue = offered;
    coin2Continue->interactable = offered;
    ad2Continue->interactable = offered;
}

bool LevelFailPopup::IsOpen() const {
    return result == None && canContinue && !Panel().IsHiding();
}

void LevelFailPopup::BtnGetExtraMoveByCoin() {
    ostrel::SoundManager::Shot("UIButton");
    if (!IsOpen()) return;
    // Too few coins leave `result` at None, so the offer stays open for another try. Exactly the
    // price is enough: 500 coins at a price of 500 leave 0.
    if (!Player::Instance || Player::Instance->Coin() < continuePrice) {
        AnalyticsManager::LogCustomEvent("InventoryNotEnough_LevelFail_ExtraMove", RunningLevel());
        Project::onInventoryWarned();
        return;
    }
    Player::Instance->SetCoin(Player::Instance->Coin() - continuePrice);
    // From here IsOpen is false, so a second tap cannot pay again.
    result = Continue;
    AnalyticsManager::LogCustomEvent("LevelFail_ExtraMove_Coin", RunningLevel());
}

void LevelFailPopup::BtnGetExtraMoveByAd() {
    ostrel::SoundManager::Shot("UIButton");
    if (!IsOpen()) return;
    // The reward can come after the popup has gone or has been answered, so the callback tests
    // both. A shown advert without a reward leaves the question open.
    const bool shown = AdManager::OfferReward(AdUnitId::REWARD_MOVES_5, "Moves5", AdManager::Reload::AfterReward, *this,
                                              [self = Ref(this)] {
                                                  if (self && self->result == None) self->result = Continue;
                                              });
    if (!shown) return;
    AnalyticsManager::LogButtonClickEvent("LevelFail_ExtraMove_Ad", RunningLevel());
    AnalyticsManager::LogCustomEvent("Ad_LevelFail_ExtraMove", RunningLevel());
}

void LevelFailPopup::BtnCloseClicked() {
    // Tests `result` and not IsOpen, because the way back must also work when `canContinue` is
    // false.
    if (result != None || Panel().IsHiding()) return;
    SetPanelVisible(false);
    GameController::Instance()->BackToMain();
}

void LevelFailPopup::BtnPurchaseRemoveAdClicked() {
    ostrel::SoundManager::Shot("UIButton");
    if (AppManager::AdAvailable() && IAPManager::Instance)
        IAPManager::Instance->OnPurchaseClicked(ProductID::RemoveAds);
}
