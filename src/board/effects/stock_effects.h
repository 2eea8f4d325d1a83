#pragma once

#include "board/bindings/named_events.h"
#include "board/bindings/set_sprite_color.h"
#include "board/effects/effect.h"

class Particles;

/// Plays the clip "Effect" and lasts as long as that does.
class AnimationEffect : public IEffect, public IAnimated {
public:
    static constexpr std::string_view clipName = "Effect";

    /// Takes the first pose at once, so that it does not show in another before it plays.
    void Initialize() override;
    bool IsComplete() const override;
    Names GetAnimationNames() const override { return {std::string(clipName)}; }

protected:
    void Launch() override;
};

/// An effect that is over after a time. Once switched off, as a pool does, it can be played again.
class TimedEffect : public IEffect {
public:
    bool IsComplete() const override { return isComplete; }

protected:
    void CompleteAfter(float seconds);
    void OnDisable() override;

    bool isComplete = false;

private:
    Routine Countdown(float seconds);
};

/// Plays all its particle systems and the sound "Destroying", and lasts until the last particle is gone.
class ParticleEffect : public TimedEffect, public ISounded {
public:
    static float GetDuration(const Particles& particles);
    Names GetSoundNames() const override { return {"Destroying"}; }

    float deathTime = 0;  ///< Seconds; known once it plays.

protected:
    void Launch() override;
};

/// The burst of a plain gem.
class SimpleChipDestoryEffect final : public ParticleEffect {
public:
    void Fields(FieldList& fields) override;
    /// Picks the shards from `crushParticleSprites`, and sets the tints with their opacity.
    void SetColor(ItemColor color);

    Ref<Particles> crushEffect;
    Ref<Particles> ringEffect;
    SetSpriteColor::Sprites crushParticleSprites;
};

/// Lasts for `duration`, while its particles and clips do the showing.
class MixAwakeEffect : public TimedEffect {
public:
    void Fields(FieldList& fields) override;

    float duration = 1;  ///< Seconds.

protected:
    void Launch() override { CompleteAfter(duration); }
};

/// The same, with a shake of the camera.
class SimpleBombDestroyEffect final : public MixAwakeEffect {
protected:
    void Launch() override;
};
