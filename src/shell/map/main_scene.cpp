#include "shell/map/main_scene.h"

#include "board/level/level_manager.h"
#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "features/gifts/gift_boxes.h"
#include "features/rewards/booster_gift_box.h"
#include "features/rewards/collection_coins.h"
#include "services/analytics/analytics_manager.h"
#include "services/offers/offers.h"
#include "services/purchases/iap_data.h"
#include "services/shop/shop.h"
#include "shell/app/app_manager.h"
#include "shell/display/item_counter.h"
#include "shell/flow/game_controller.h"
#include "shell/map/level_map.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"
#include "shell/settings/links.h"
#include "shell/settings/session_recoder.h"

namespace {

constexpr float settlesBeforeChecks = 1;
constexpr float comingSoonTime = 1;
constexpr float settlesBeforeDailyReward = 0.15F;
constexpr float settlesInRacePopup = 0.5F;
constexpr float afterRaceCoins = 0.2F;
constexpr float claimEffectScale = 2;
constexpr float prizeFlightTime = 1.5F;

void BindIfThere(MainScene& scene, const Ref<SceneObject>& object, void (MainScene::*method)()) {
    if (!object) return;
    if (const auto button = object->GetComponent<Button>()) button->onClick.Add(scene, method);
}

/// Buttons that hide themselves while their event is off come back on each visit to ask again, so that a new day's
/// spins, or a month's offer that began while the game ran, are not missed until the next start.
template <class EventButton>
void AskAgain(const SceneObject& page) {
    for (const Ref<EventButton>& button : page.GetComponentsInChildren<EventButton>(Search::WithInactive))
        if (!button->Owner().ActiveSelf()) button->Owner().SetActive(true);
}

void ShowWhenSet(const Ref<SceneObject>& button, const std::string& address) {
    if (!button) return;
    button->SetActive(!address.empty());
    if (const auto mask = button->Find("mask")) mask->SetLocalScale(1);
}

}  // namespace

void MainScene::Fields(FieldList& fields) {
    fields("levelIcon", levelIcon)("levelMap", levelMap)("gameCenterBtn", gameCenterBtn);
    fields("socialPageBtn", socialPageBtn)("moreAppsButton", moreAppsButton)("ad4Coins100", ad4Coins100);
    fields("coinIcon", coinIcon)("magicRaceBtn", magicRaceBtn)("boosterClaimEffect", boosterClaimEffect);
}

void MainScene::OnCreate() {
    Instance = this;
    BindButton(*this, "Play", &MainScene::BtnLevelStartClicked);
    BindButton(*this, "Settings", &MainScene::BtnSettingsClicked);
    BindButton(*this, "Top/Coins", &MainScene::BtnCoinBoxClicked);
    BindIfThere(*this, socialPageBtn, &MainScene::BtnSocialPageClicked);
    BindIfThere(*this, moreAppsButton, &MainScene::BtnMoreAppsClicked);
    BindIfThere(*this, gameCenterBtn, &MainScene::BtnGameCenterClicked);
    ShowWhenSet(socialPageBtn, Links::Get().socialPage);
    ShowWhenSet(moreAppsButton, Links::Get().moreApps);
}

void MainScene::OnEnable() {
    Shop::onStatusChanged->Add(*this, &MainScene::HandleShopStatusChanged);
    AppManager::onRemoveAdsPurchase->Add(*this, &MainScene::HandleRemoveAdsPurchased);
    MagicRaceReward::onRewarded->Add(*this, &MainScene::HandleRaceRewarded);
    BoosterGiftBoxInMain::onItemEndLocationRequested = [self = Ref(this)](int index) {
        return self ? self->OnChestBoxItemEndPositionRequest(index) : Vec2(0.5f);
    };
    StartRoutine(Enter());
}

void MainScene::OnDisable() {
    Shop::onStatusChanged->Remove(*this);
    AppManager::onRemoveAdsPurchase->Remove(*this);
    MagicRaceReward::onRewarded->Remove(*this);
}

void MainScene::HandleShopStatusChanged(bool visible) {
    if (const auto coinBox = Owner().Find("Top/Coins"))
        if (const auto button = coinBox->GetComponent<Button>()) button->interactable = !visible;
}

Vec2 MainScene::OnChestBoxItemEndPositionRequest(int /*index*/) const {
    const Ref<Camera> camera = Camera::Main();
    return levelIcon && camera ? camera->WorldToViewport(levelIcon->Position()) : Vec2(0.5f);
}

Routine MainScene::Enter() {
    AppManager::ShowBannerAd();
    levelMap->Initialize();
    levelMap->ScrollToLastestLevel();
    if (!AppManager::AdAvailable() && ad4Coins100) ad4Coins100->SetActive(true);
    AskAgain<DailyWheelButton>(Owner());
    AskAgain<EventIAPButton>(Owner());
    co_await Seconds(settlesBeforeChecks);

    co_await CheckDailyReward();
    // The day's first visit of a run opens the race, then offers the starter bundle and the daily wheel; later visits
    // only bring the reward when one is due and keep the race's button up to date.
    const bool firstEntry = sceneCount == 0 && SessionRecoder::IsFirstEnterMainSceneOnToday();
    co_await CheckMagicRace(firstEntry);
    if (firstEntry) {
        co_await PreviewStarterBundle();
        CheckDailyWheel();
    } else if (sceneCount == 0 && DailyWheelReward::HasUnshownPrize()) {
        // The wheel's prize of a turn that closing the game cut short is shown at the next start.
        CheckDailyWheel();
    }

    ++sceneCount;
    SessionRecoder::RecordMainScene();
}

Routine MainScene::CheckDailyReward() {
    if (!DailyRewardPopup::IsDue() && !DailyRewardPopup::Owed()) co_return;
    co_await Until([] { return *GameController::Initialized; });
    co_await Seconds(settlesBeforeDailyReward);
    // The day is counted in the frame that opens its popup, which grants it: the map gone or the game closed while
    // it settles leaves the day to come. A day counted whose grant never followed is owed, and granted at the next
    // visit.
    if (!DailyRewardPopup::ExistingDailyReward() && !DailyRewardPopup::Owed()) co_return;
    UIAssistant::main->SetPanelVisible(DailyRewardPopup::panelName, true);
    co_await While([] { return *DailyRewardPopup::Playing; });
}

Routine MainScene::PreviewStarterBundle() {
    if (!IAPData::AvailableStarterBundle()) co_return;
    const Ref<CPanel> panel = UIAssistant::main->FindPanel(StarterIAPButton::previewPanel);
    if (!panel) co_return;
    UIAssistant::main->SetPanelVisible(StarterIAPButton::previewPanel, true);
    const Ref<BundlePreview> preview = panel->GetComponent<BundlePreview>();
    co_await While([preview] { return preview && preview->Playing(); });
}

Routine MainScene::CheckMagicRace(bool firstEntry) const {
    const auto panel = MagicRaceFlow::OnMapShown(firstEntry, magicRaceBtn.Get());
    if (!panel) co_return;
    co_await Until([name = *panel] { return static_cast<bool>(UIAssistant::main->FindPanel(name)); });
    UIAssistant::main->SetPanelVisible(*panel, true);
    co_await Seconds(settlesInRacePopup);
    co_await While([] { return *MagicRace::Playing || *MagicRaceRanking::Playing; });
    // A race that is over leads on from its ranking to its prize, which the daily wheel must not cover; nor the
    // prize's flight to its button.
    const auto prizeShows = [] {
        const Ref<CPanel> prize = UIAssistant::main->FindPanel(MagicRaceReward::panelName);
        return prize && prize->Owner().ActiveInTree();
    };
    if (!prizeShows()) co_return;
    co_await While(prizeShows);
    co_await Seconds(prizeFlightTime);
}

void MainScene::HandleRaceRewarded(const MagicRaceReward::Reward& reward) {
    if (reward.id == ItemID::coin) {
        StartRoutine(FlyRaceCoins(reward.amount));
        return;
    }
    if ((reward.id != ItemID::glove && reward.id != ItemID::linebomb) || !boosterClaimEffect) return;
    // From the middle of the map page, drawn on it, to the play button.
    const Ref<SceneObject> flight = Instantiate(boosterClaimEffect->Owner(), Ref(&Owner()));
    const Ref<SpecialGiftReachEffect> effect = flight->GetComponent<SpecialGiftReachEffect>();
    effect->Setup(reward.id, reward.sprite, levelIcon);
    flight->SetPosition(Owner().Position());
    flight->SetLocalScale(claimEffectScale);
    // The prize is in the inventory already: its landing only sounds.
    effect->onReach = [] { ostrel::SoundManager::Shot("BoosterCollection"); };
    effect->Play();
}

Routine MainScene::FlyRaceCoins(int amount) const {
    // Paid with the race's end, in the same frame: the purse shows them as they land.
    CoinsOnTheirWay held(amount);
    const Ref<Camera> camera = Camera::Main();
    co_await CollectionCoins::Fly(amount,
                                  camera && coinIcon ? camera->WorldToViewport(coinIcon->Position()) : Vec2(0.5f));
    held.Arrived();
    co_await Seconds(afterRaceCoins);
}

void MainScene::CheckDailyWheel() {
    DailyWheelReward::DailyWheelSavedData record;
    if (!DailyWheelReward::IsDailyWheelAvailable(record) && !DailyWheelReward::HasUnshownPrize()) return;
    DailyWheelReward::SavedData = record;
    UIAssistant::main->SetPanelVisible(DailyWheelReward::panelName, true);
}

void MainScene::BtnLevelStartClicked() {
    const int level = Player::Instance->GetLatestLevelNumber() + 1;
    if (!LevelManager::Instance->Exist(level)) {
        // Past the last level of the campaign: say that more are coming, rather than leave the button dead.
        UIAssistant::main->ShowPage("MoreLevels");
        return;
    }
    GameController::Instance()->StartLevel(level);
    AnalyticsManager::LogButtonClickEvent("Main_Play", level);
}

void MainScene::BtnSettingsClicked() {
    UIAssistant::main->SetPanelVisible("Settings", true);
}

void MainScene::BtnCoinBoxClicked() {
    Shop::Show();
}

void MainScene::BtnSocialPageClicked() {
    OpenLink(Links::Get().socialPage);
}

void MainScene::BtnMoreAppsClicked() {
    OpenLink(Links::Get().moreApps);
}

void MainScene::BtnGameCenterClicked() {
    StartRoutine(ShowComingSoon());
}

Routine MainScene::ShowComingSoon() const {
    const auto clips = gameCenterBtn->GetComponentsInChildren<ClipPlayer>();
    if (clips.empty()) co_return;
    const Ref<ClipPlayer>& clip = clips.front();
    clip->Owner().SetLocalScale(0);
    clip->Play("ShowComingSoon");
    co_await Seconds(comingSoonTime);
    clip->Owner().SetLocalScale(0);
}

void MainScene::HandleRemoveAdsPurchased() const {
    if (ad4Coins100) ad4Coins100->SetActive(true);
}
