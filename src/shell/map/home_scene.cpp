/*
 * Runs the title from its entrance to its removal. Creation starts two independent routines, one
 * refreshing the play text and one bringing in the logo and then the button. A click either starts
 * level 1 or opens the map page and removes the title a moment later.
 */
#include "shell/map/home_scene.h"

#include "board/level/level_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "services/ads/ad_manager.h"
#include "shell/app/app_manager.h"
#include "shell/flow/game_controller.h"
#include "shell/localization/localization_text.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

namespace {
constexpr float textDelay = 0.2f;
constexpr float logoTime = 0.75f;
constexpr float buttonSettles = 1;
constexpr float lingersOverMap = 1;
constexpr int advertFromLevel = 11;
}  // namespace

void HomeScene::Fields(FieldList& fields) {
    fields("homeCamera", homeCamera)("logo", logo)("startBtn", startBtn)("playText", playText);
}

void HomeScene::OnCreate() {
    Showing = true;
    startBtn->onClick.Add(*this, &HomeScene::BtnStartClicked);
    StartRoutine(RefreshText());
    StartRoutine(Appear());
}

void HomeScene::OnDestroy() {
    Showing = false;
    // The camera is a separate object, so it has to be destroyed along with the title.
    if (homeCamera) homeCamera->Destroy();
}

Routine HomeScene::RefreshText() const {
    co_await Seconds(textDelay);
    if (playText) playText->Refresh();
}

Routine HomeScene::Appear() const {
    // Scale 0 hides both without deactivating them, so nothing flashes up before the entrance
    // begins.
    startBtn->Owner().SetLocalScale(0);
    logo->Owner().SetLocalScale(0);
    co_await NextFrame();
    logo->Owner().SetLocalScale(1);
    logo->SetTrigger("appear");
    co_await Seconds(logoTime);
    startBtn->Owner().SetLocalScale(1);
    co_await Seconds(buttonSettles);
}

void HomeScene::BtnStartClicked() {
    // Scaled away rather than destroyed, because `DestroyLater` still has to run on this
    // component.
    Owner().SetLocalScale(0);
    const int latest = Player::Instance->GetLatestLevelNumber();
    if (latest == 0 && LevelManager::Instance->Exist(1)) {
        GameController::Instance()->StartLevel(1);
        return;
    }

    UIAssistant::main->ShowPage("LevelList", true);
    // The advert starts at exactly 11 levels won; with 10 the map opens without one.
    if (latest >= advertFromLevel && AppManager::AdAvailable() && AdManager::Instance)
        AdManager::Instance->ShowInterstitialAd();
    StartRoutine(DestroyLater());
}

Routine HomeScene::DestroyLater() {
    co_await Seconds(lingersOverMap);
    Owner().Destroy();
}
