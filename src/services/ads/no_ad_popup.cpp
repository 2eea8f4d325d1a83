/*
 * Shows and hides a small notice that lives in a scene of its own, loaded on top of the running
 * one. Both buttons and the back key lead to the same Hide.
 */
#include "services/ads/no_ad_popup.h"

#include "core/audio/sound_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"

namespace {
constexpr const char* sceneName = "NoAds";
}

void NoAdPopup::Show() {
    // Loading takes a while, so a second call may come before the scene is there; testing
    // IsLoading as well keeps it from being added twice.
    if (!Scenes::IsLoaded(sceneName) && !Scenes::IsLoading(sceneName))
        Scenes::LoadAsync(sceneName, Scenes::Mode::Additive);
}

void NoAdPopup::Hide() {
    Scenes::Unload(sceneName);
}

void NoAdPopup::OnEnable() {
    // It springs in as every popup does, and with the same sound.
    ostrel::SoundManager::Shot("Effect/YouWin/Effect_YouWin_PopupOpen");
}

void NoAdPopup::OnCreate() {
    BindButton(*this, "Close", &NoAdPopup::BtnCloseClicked);
    BindButton(*this, "Ok", &NoAdPopup::BtnCloseClicked);
    Input::BackInterceptors().Add(*this, &NoAdPopup::BtnCloseClicked);
}
