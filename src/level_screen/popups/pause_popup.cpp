/*
 * Runs the pause panel: two switches that write through to the AppManager settings, and three
 * buttons that close it and go home, restart or play on. OnEnable and OnDisable pair the hold on
 * the session's clocks, so the clocks stand still for as long as the popup is enabled. Home and
 * restart keep one order: read the level, ask for the full-screen advert, close, then call the
 * flow.
 */
#include "level_screen/popups/pause_popup.h"

#include "core/audio/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "rules/session/session_info.h"
#include "services/analytics/analytics_manager.h"
#include "shell/app/app_manager.h"
#include "shell/flow/game_controller.h"
#include "shell/flow/running_level.h"
#include "shell/pages/ui_assistant.h"

namespace {

constexpr const char* panelName = "Pause";
constexpr int firstLevelWithAdverts = 5;
constexpr Vec2 layoutAside{1536, 0};  // the show clip brings it in

}  // namespace

void PausePopup::Fields(FieldList& fields) {
    BaseBlurBackgroundPopup::Fields(fields);
    fields("soundToggle", soundToggle)("bgmToggle", bgmToggle);
}

void PausePopup::OnCreate() {
    // The switches answer here, not by themselves.
    soundToggle->onClick.Add(*this, &PausePopup::ToggleSoundChanged);
    bgmToggle->onClick.Add(*this, &PausePopup::ToggleBGMChanged);
    BindButton(*this, "Home", &PausePopup::BtnHomeClicked);
    BindButton(*this, "Restart", &PausePopup::BtnRestartClicked);
    BindButton(*this, "Continue", &PausePopup::BtnContinueClicked);
}

void PausePopup::OnEnable() {
    // The level's clocks stand still while the player has it paused.
    SessionInfo::HoldClocks(this, true);
    Owner().Find("Layout")->SetLocalPosition(layoutAside);
    // Read again at each opening, since the switches only mirror what AppManager holds.
    soundToggle->SetIsOn(AppManager::SoundEnable());
    bgmToggle->SetIsOn(AppManager::BGMEnable());
    BaseBlurBackgroundPopup::OnEnable();
    AnalyticsManager::LogCustomEvent("Popup_LevelPause", RunningLevel());
}

void PausePopup::OnDisable() {
    // Gives up the hold under the same key, `this`, that OnEnable took it with.
    SessionInfo::HoldClocks(this, false);
    BaseBlurBackgroundPopup::OnDisable();
}

// Has no wait in it: the layout jumps aside and the panel is switched off in one go. The co_return
// is what makes it a coroutine.
Routine PausePopup::Hide() {
    Owner().Find("Layout")->SetLocalPosition(layoutAside);
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    co_return;
}

void PausePopup::ToggleSoundChanged() const {
    ostrel::SoundManager::Shot("UIButton");
    // Derived from the setting and not from the switch, then written to both: with sound on, a tap
    // gives false for each.
    const bool on = !AppManager::SoundEnable();
    soundToggle->SetIsOn(on);
    AppManager::SetSoundEnable(on);
    AnalyticsManager::LogCustomEvent(std::string("Sound:") + (on ? "TRUE" : "FALSE"));
}

void PausePopup::ToggleBGMChanged() const {
    ostrel::SoundManager::Shot("UIButton");
    const bool on = !AppManager::BGMEnable();
    bgmToggle->SetIsOn(on);
    AppManager::SetBGMEnable(on);
    AnalyticsManager::LogCustomEvent(std::string("BGM:") + (on ? "TRUE" : "FALSE"));
}

void PausePopup::BtnHomeClicked() {
    const Ref<GameController> flow = GameController::Instance();
    // Read before the flow moves on, because the events below must name the level being left.
    const int level = RunningLevel();
    flow->ShowFullScreenAd(firstLevelWithAdverts);
    BtnCloseClicked();
    flow->BackToMain();
    AnalyticsManager::LogButtonClickEvent("Pause_Home", level);
    AnalyticsManager::LogCustomEvent("Scene_Level_Quit_PausePopup", level);
}

void PausePopup::BtnRestartClicked() {
    const Ref<GameController> flow = GameController::Instance();
    const int level = RunningLevel();
    flow->ShowFullScreenAd(firstLevelWithAdverts);
    BtnCloseClicked();
    flow->RestartLevel();
    AnalyticsManager::LogButtonClickEvent("Pause_Retry", level);
}

void PausePopup::BtnContinueClicked() {
    // Closing is enough to resume play, as OnDisable lets the clocks run again.
    BtnCloseClicked();
    AnalyticsManager::LogButtonClickEvent("Pause_Continue", RunningLevel());
}
