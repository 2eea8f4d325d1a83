#pragma once

#include "board/bindings/named_events.h"
#include "engine/animation/clip_player.h"

class ContentAnimator;

/// What the markers of a board object's clips can ask for, each by the name of its method.
class ChipAnimationEvent final : public Component, public IClipListener {
public:
    void OnClipEvent(const ClipEvent& event) override;

    /// Blends into the clip of that name.
    void PlayAnimation(std::string_view name);
    /// Only logs an error: a content must go through its destroy sequence.
    void DestroySelf();
    void DestroyIt() { Owner().Destroy(); }
    void SoundShot(std::string_view sound_name);
};

/// A decoration that appears, idles, and vanishes when told to.
class CakeMixAnimation final : public Component, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    Names GetAnimationNames() const override { return {"Awake", "Idle", "Destory"}; }

    void Destorying() { StartRoutine(Vanish()); }

    Ref<ContentAnimator> animator;

private:
    void OnStart() override { StartRoutine(Appear()); }
    Routine Appear();
    Routine Vanish();
    Wait PlayAndWait(std::string_view name) const;
};
