#include "level_screen/popups/pause_popup.h"

#include "core/audio/sound_manager.h"
#include "engine/audio/mixer.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "level_screen/level_flow.h"
#include "rules/session/session_info.h"
#include "services/analytics/analytics_manager.h"
#include "shell/pages/ui_assistant.h"

namespace {

constexpr const char* panelName = "Pause";
constexpr int firstLevelWithAdverts = 5;
constexpr Vec2 layoutAside{1536, 0};  // the show clip brings it in

void Switch(const char* key, bool on, Mixer::Channel channel) {
    Prefs::SetInt(key, on ? 1 : 0);
    Mixer::SetDecibels(channel, on ? 0 : Mixer::offDecibels);
}

}  // namespace

bool SoundSwitches::SoundEnable() {
    return Prefs::GetInt("sound_enable", 1) == 1;
}

void SoundSwitches::SetSoundEnable(bool on) {
    Switch("sound_enable", on, Mixer::Channel::Effects);
}

bool SoundSwitches::BGMEnable() {
    return Prefs::GetInt("bgm_enable", 1) == 1;
}

void SoundSwitches::SetBGMEnable(bool on) {
    Switch("bgm_enable", on, Mixer::Channel::Music);
}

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
    Owner().Find("Layout")->SetLocalPosition(layoutAside);
    soundToggle->SetIsOn(SoundSwitches::SoundEnable());
    bgmToggle->SetIsOn(SoundSwitches::BGMEnable());
    BaseBlurBackgroundPopup::OnEnable();
    AnalyticsManager::LogCustomEvent("Popup_LevelPause", RunningLevel());
}

Routine PausePopup::Hide() {
    Owner().Find("Layout")->SetLocalPosition(layoutAside);
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, false);
    co_return;
}

void PausePopup::ToggleSoundChanged() {
    ostrel::SoundManager::Shot("UIButton");
    const bool on = !SoundSwitches::SoundEnable();
    soundToggle->SetIsOn(on);
    SoundSwitches::SetSoundEnable(on);
    AnalyticsManager::LogCustomEvent(std::string("Sound:") + (on ? "TRUE" : "FALSE"));
}

void PausePopup::ToggleBGMChanged() {
    ostrel::SoundManager::Shot("UIButton");
    const bool on = !SoundSwitches::BGMEnable();
    bgmToggle->SetIsOn(on);
    SoundSwitches::SetBGMEnable(on);
    AnalyticsManager::LogCustomEvent(std::string("BGM:") + (on ? "TRUE" : "FALSE"));
}

void PausePopup::BtnHomeClicked() {
    ILevelFlow* flow = ILevelFlow::Get();
    const int level = RunningLevel();
    if (flow) flow->ShowFullScreenAd(firstLevelWithAdverts);
    BtnCloseClicked();
    if (flow) flow->BackToMain();
    AnalyticsManager::LogButtonClickEvent("Pause_Home", level);
    AnalyticsManager::LogCustomEvent("Scene_Level_Quit_PausePopup", level);
}

void PausePopup::BtnRestartClicked() {
    ILevelFlow* flow = ILevelFlow::Get();
    const int level = RunningLevel();
    if (flow) flow->ShowFullScreenAd(firstLevelWithAdverts);
    BtnCloseClicked();
    if (flow) flow->RestartLevel();
    AnalyticsManager::LogButtonClickEvent("Pause_Retry", level);
}

void PausePopup::BtnContinueClicked() {
    BtnCloseClicked();
    AnalyticsManager::LogButtonClickEvent("Pause_Continue", RunningLevel());
}
