/*
 * Switches an object on and off through clips while keeping a global count of the running ones.
 * `EndClip` takes each count back once, whether the clip finishes, is replaced or its object is
 * disabled, and frees the controls that a hide clip had locked.
 */
#include "shell/pages/panel.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"

void CPanel::Fields(FieldList& fields) {
    fields("show", show)("hide", hide)("freez", freez);
}

void CPanel::OnConstruct() {
    animation = GetComponent<ClipPlayer>();
    if (animation) animation->unscaledTime = true;
}

void CPanel::SetVisible(bool visible, bool immediate) {
    SceneObject& object = Owner();
    // Deactivating here ends the hide clip through `OnDisable`, which also unlocks the controls; a
    // request to show then goes on below with a fresh activation.
    if (IsHiding()) {
        if (!visible && !immediate) return;
        animation->Sample(hide, animation->Length(hide));
        object.SetActive(false);
    }
    if (object.ActiveSelf() == visible) return;

    currentClip.clear();
    if (visible) {
        object.SetActive(true);
        if (!object.ActiveSelf() || IsHiding()) return;  // it has closed itself already
    }

    const std::string& clip = visible ? show : hide;
    if (!clip.empty()) {
        if (!immediate && object.ActiveInTree()) {
            Play(clip);
            return;
        }
        currentClip = clip;
        animation->Stop();
        animation->Sample(clip, animation->Length(clip));
    }
    object.SetActive(visible);
}

void CPanel::Play(const std::string& clip) {
    if (!IsActiveAndEnabled()) return;
    EndClip();
    currentClip = clip;
    animation->Play(clip, false);
    isCounted = true;
    ++*uiAnimation;
    if (IsHiding()) LockControls(true);
    playing = StartRoutine(AwaitClip());
}

Routine CPanel::AwaitClip() {
    co_await animation->Finished();
    // Read first, since `EndClip` clears the flag that `IsHiding` depends on.
    const bool wasHiding = IsHiding();
    EndClip();
    if (wasHiding) Owner().SetActive(false);
}

void CPanel::EndClip() {
    if (!isCounted) return;
    if (IsHiding()) LockControls(false);
    isCounted = false;
    --*uiAnimation;
    playing.Stop();
}

void CPanel::LockControls(bool locked) {
    if (const auto group = GetComponent<CanvasGroup>()) group->interactable = !locked;
}
