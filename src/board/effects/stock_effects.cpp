/*
 * Supplies the ways in which effects decide that they are over: the end of an animation clip, or a
 * countdown started on launch. Particle effects derive the countdown from their systems, and
 * disabling a timed effect makes it ready to play again.
 */
#include "board/effects/stock_effects.h"

#include <algorithm>

#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "rules/project.h"

void AnimationEffect::Initialize() {
    IEffect::Initialize();
    // Shows the clip's start even before Play is called.
    animator->ShowFirstPose();
}

void AnimationEffect::Launch() {
    PlayBound(clipName);
}

bool AnimationEffect::IsComplete() const {
    return !animator->IsPlaying();
}

void TimedEffect::CompleteAfter(float seconds) {
    // Cleared first, so that a result from an earlier run does not end this one at once.
    isComplete = false;
    StartRoutine(Countdown(seconds));
}

Routine TimedEffect::Countdown(float seconds) {
    co_await Seconds(seconds);
    isComplete = true;
}

void TimedEffect::OnDisable() {
    // Without this a disabled effect that is used again would ignore Play.
    isStarted = false;
    isComplete = false;
}

float ParticleEffect::GetDuration(const Particles& particles) {
    return particles.TotalTime();
}

void ParticleEffect::Launch() {
    if (sound) sound->Play("Destroying");
    deathTime = 0;
    // Each system finds a new pattern by itself, so how the game looks never disturbs how it plays.
    for (const Ref<Particles>& particles : Owner().GetComponentsInChildren<Particles>(Search::WithInactive)) {
        // Systems that already run are not restarted.
        if (!particles->IsPlaying()) particles->Play();
        // The longest system decides: with 0.5 s and 1.2 s the effect lasts 1.2 s, and with none
        // it completes after 0 s.
        deathTime = std::max(deathTime, GetDuration(*particles));
    }
    CompleteAfter(deathTime);
}

void SimpleChipDestoryEffect::Fields(FieldList& fields) {
    ParticleEffect::Fields(fields);
    fields("crushEffect", crushEffect)("ringEffect", ringEffect)("crushParticleSprites", crushParticleSprites);
}

void SimpleChipDestoryEffect::SetColor(ItemColor color) {
    // A colour without a shard picture leaves the present one in place.
    if (const Picture* shard = crushParticleSprites.find(color)) crushEffect->SetPicture(*shard);
    SetSpriteColor::SetAll(Owner(), color, true);
}

void MixAwakeEffect::Fields(FieldList& fields) {
    TimedEffect::Fields(fields);
    fields("duration", duration);
}

void SimpleBombDestroyEffect::Launch() {
    Project::onCameraShakeEffect();
    MixAwakeEffect::Launch();
}
