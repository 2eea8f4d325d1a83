/*
 * Connects the settings popup's toggles to AppManager and its privacy button to the stored link.
 * OnCreate adds the listeners, and OnEnable copies the current settings onto the toggles. A toggle
 * doesn't flip by itself, so the click handlers turn it and then pass its new state on.
 */
#include "shell/settings/setting_popup.h"

#include "core/audio/sound_manager.h"
#include "engine/data/fields.h"
#include "shell/app/app_manager.h"
#include "shell/pages/ui_assistant.h"
#include "shell/settings/links.h"
#include "shell/settings/toggle_button.h"

namespace {
constexpr float offScreen = 1536;  // the canvas's width: just beyond its right edge
}  // namespace

void SettingPopup::Fields(FieldList& fields) {
    BaseBlurBackgroundPopup::Fields(fields);
    fields("soundToggle", soundToggle)("bgmToggle", bgmToggle);
}

void SettingPopup::OnCreate() {
    soundToggle->onClick.Add(*this, &SettingPopup::ToggleSoundChanged);
    bgmToggle->onClick.Add(*this, &SettingPopup::ToggleBGMChanged);
    // The policy entry is optional in the layout, and is hidden when no address is set.
    if (const auto policy = Owner().FindDescendant("PrivacyPolicy")) {
        policy->SetActive(!Links::Get().privacyPolicy.empty());
        if (const auto button = policy->GetComponent<Button>())
            button->onClick.Add(*this, &SettingPopup::BtnPrivatePolicyClicked);
    }
}

void SettingPopup::OnEnable() {
    soundToggle->SetOn(AppManager::SoundEnable());
    bgmToggle->SetOn(AppManager::BGMEnable());
    // Comes before the base call, so that the base class starts with the layout already beyond the
    // edge.
    PlaceLayoutOffScreen();
    BaseBlurBackgroundPopup::OnEnable();
}

void SettingPopup::ToggleSoundChanged() const {
    // Asked for before the switch turns, so the click sound is requested under the old setting.
    ostrel::SoundManager::Shot("UIButton");
    soundToggle->SetOn(!soundToggle->On());
    AppManager::SetSoundEnable(soundToggle->On());
}

void SettingPopup::ToggleBGMChanged() const {
    ostrel::SoundManager::Shot("UIButton");
    bgmToggle->SetOn(!bgmToggle->On());
    AppManager::SetBGMEnable(bgmToggle->On());
}

void SettingPopup::BtnPrivatePolicyClicked() {
    OpenLink(Links::Get().privacyPolicy);
}

Routine SettingPopup::Hide() {
    UIAssistant::main->SetPanelVisible("Settings", false);
    // Nothing is awaited, but co_return is what makes this a coroutine, as the Routine result
    // needs.
    co_return;
}

void SettingPopup::PlaceLayoutOffScreen() {
    if (const auto layout = Owner().Find("Layout")) layout->SetLocalPosition({offScreen, 0});
}
