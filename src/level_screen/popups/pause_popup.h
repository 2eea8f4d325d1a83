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
    void ToggleSoundChanged() const;
    void ToggleBGMChanged() const;

    Ref<Toggle> soundToggle;
    Ref<Toggle> bgmToggle;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
