#pragma once

#include "shell/pages/popup.h"

class Toggle;

/// The pause over the level: the sound and music switches, and home, restart or play on.
class PausePopup final : public BaseBlurBackgroundPopup {
public:
    void Fields(FieldList& fields) override;
    Routine Hide() override;

    void BtnHomeClicked();
    void BtnRestartClicked();
    void BtnContinueClicked();
    void ToggleSoundChanged();
    void ToggleBGMChanged();

    Ref<Toggle> soundToggle;
    Ref<Toggle> bgmToggle;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// The two switches of the game's sound, kept in the preferences.
namespace SoundSwitches {
bool SoundEnable();
void SetSoundEnable(bool on);
bool BGMEnable();
void SetBGMEnable(bool on);
}  // namespace SoundSwitches
