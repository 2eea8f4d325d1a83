#include "core/screen_effects/transition_effect.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"

void TransitionEffect::Fields(FieldList& fields) {
    fields("show", show)("hide", hide)("anim", anim);
}

void TransitionEffect::Show(std::function<void()> action) {
    transitionInFinished = std::move(action);
    ++timesShown;
    StartRoutine(TransitionIn());
}

Routine TransitionEffect::TransitionIn() {
    const int thisTime = timesShown;
    anim->Play(show);
    co_await Seconds(duration);
    // A later `Show` has replaced the action and is closing the cover anew: it runs the action, once.
    if (timesShown != thisTime) co_return;
    if (const auto action = transitionInFinished) action();
}

Routine TransitionEffect::TransitionOut() {
    const int thisTime = timesShown;
    anim->Play(hide);
    co_await Seconds(duration);
    if (timesShown == thisTime) Owner().SetActive(false);
}
