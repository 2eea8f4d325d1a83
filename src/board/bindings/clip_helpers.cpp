/*
 * Carries out the requests that clip markers make by name, and drives a decoration through its
 * clips. Appear and Vanish are separate routines that may overlap, which is why Appear checks for
 * the vanishing clip before it starts to idle.
 */
#include "board/bindings/clip_helpers.h"

#include "board/bindings/content_animator.h"
#include "core/audio/audio_assistant.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"

void ChipAnimationEvent::OnClipEvent(const ClipEvent& event) {
    if (event.name == "PlayAnimation") PlayAnimation(event.argument);
    if (event.name == "DestroySelf") DestroySelf();
    if (event.name == "DestroyIt") DestroyIt();
    if (event.name == "SoundShot") SoundShot(event.argument);
}

void ChipAnimationEvent::PlayAnimation(std::string_view name) {
    constexpr float blendTime = 0.2f;  // seconds
    GetComponent<ClipPlayer>()->CrossFade(name, blendTime);
}

void ChipAnimationEvent::DestroySelf() {
    Log::Error("Don't use it!!!!");
}

void ChipAnimationEvent::SoundShot(std::string_view sound_name) {
    AudioAssistant::Shot(sound_name);
}

void CakeMixAnimation::Fields(FieldList& fields) {
    fields("animator", animator);
}

Routine CakeMixAnimation::Appear() {
    co_await PlayAndWait("Awake");
    // Unless it has begun to vanish meanwhile.
    if (animator && !animator->IsPlaying("Destory")) animator->Play("Idle");
}

Routine CakeMixAnimation::Vanish() {
    co_await PlayAndWait("Destory");
    Owner().Destroy();
}

// Without an animator the wait is a single frame, so Vanish still goes on to destroy the object.
// An unbound name ends the wait without a clip.
Wait CakeMixAnimation::PlayAndWait(std::string_view name) const {
    return animator ? animator->PlayAndWait(name) : NextFrame();
}
