#pragma once

#include "engine/scene/component.h"

/// The scene "NoAds", which says that a rewarded advert was asked for and none was ready.
class NoAdPopup final : public Component {
public:
    /// Nothing while it shows or is on its way.
    static void Show();
    static void Hide();

    void BtnCloseClicked() { Hide(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
};
