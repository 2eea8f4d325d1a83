#pragma once

#include "shell/pages/popup.h"

class ToggleButton;

/// The map's settings: sound effects and music on or off, and the privacy policy. It slides in from the right.
class SettingPopup final : public BaseBlurBackgroundPopup {
public:
    void Fields(FieldList& fields) override;

    void ToggleSoundChanged() const;
    void ToggleBGMChanged() const;
    void BtnPrivatePolicyClicked();
    void BtnSupportersClicked() {}

    /// Closes the popup alone; the page stays.
    Routine Hide() override;

    Ref<ToggleButton> soundToggle;
    Ref<ToggleButton> bgmToggle;

private:
    void OnCreate() override;
    void OnEnable() override;

    void PlaceLayoutOffScreen();
};
