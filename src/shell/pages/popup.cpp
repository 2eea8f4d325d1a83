/*
 * Runs a popup from activation to closing: enabling it plays a sound and starts `Show`, the close
 * button starts `Hide`, and both are virtual, so a derived popup can replace either part. The
 * blurred kinds spread `Show` over several frames to capture the screen before their layout
 * appears.
 */
#include "shell/pages/popup.h"

#include "core/audio/sound_manager.h"
#include "engine/base/date_time.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"

namespace {
constexpr float showTime = 0.25f;
constexpr float blurredShowTime = 0.75f;
constexpr float backgroundGrey = 0.5f;
}  // namespace

void BasePopup::OnConstruct() {
    const auto close = Owner().FindDescendant("Close");
    if (const auto button = close ? close->GetComponent<Button>() : nullptr)
        button->onClick.Add(*this, &BasePopup::BtnCloseClicked);
}

void BasePopup::OnEnable() {
    ostrel::SoundManager::Shot("Effect/YouWin/Effect_YouWin_PopupOpen");
    StartRoutine(Show());
}

Routine BasePopup::Show() {
    co_await Seconds(showTime);
}

Routine BasePopup::Hide() {
    if (UIAssistant::main) UIAssistant::main->ShowPreviousPage();
    co_return;
}

void BasePopup::BtnCloseClicked() {
    StartRoutine(Hide());
}

CPanel& BasePopup::Panel() const {
    return *GetComponent<CPanel>();
}

void BasePopup::HidePanel() const {
    Panel().SetVisible(false);
}

void BaseBlurBackgroundPopup::Fields(FieldList& fields) {
    BasePopup::Fields(fields);
    fields("blurBackground", blurBackground)("show", show);
}

Routine BasePopup::ShowOverBlur(Ref<Image> background, std::string show) {
    // Emptied and switched off for a frame, so that the last picture does not end up in the new
    // one.
    background->picture = {};
    background->SetEnabled(false);
    co_await NextFrame();

    const auto layout = Owner().Find("Layout");
    // Scaled to nothing, not deactivated, so its components stay enabled while the picture is
    // taken.
    layout->SetLocalScale(0);
    background->picture = Picture::CaptureBlurred(backgroundGrey);
    background->color = {};
    co_await NextFrame();

    background->SetEnabled(true);
    layout->SetLocalScale(1);
    // The popup may have been closed during these frames; playing `show` then would replace the
    // hide clip, whose end deactivates the panel, and leave it open.
    if (Trimmed(show).empty() || Panel().IsHiding()) co_return;
    Panel().Play(show);
    co_await Seconds(blurredShowTime);
}

Routine BaseBlurBackgroundPopup::Show() {
    co_await ShowOverBlur(blurBackground, show);
}

Routine KeyAppearPopup::Show() {
    Prefs::SetInt("MouseAppearTime", static_cast<int>(DateTime::UtcNow().UnixSeconds()));
    co_await BaseBlurBackgroundPopup::Show();
}
