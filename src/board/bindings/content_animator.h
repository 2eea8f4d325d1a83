#pragma once

#include <string>
#include <string_view>

#include "board/bindings/named_events.h"
#include "engine/animation/animation_clip.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

class ClipPlayer;

/// Lets the template decide which clip, if any, answers an event of the game such as "Awake" or "Destroying".
/// A name that is not bound is ignored by everything here. The object also needs a `ClipPlayer`.
class ContentAnimator final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// No clip when the name is not bound.
    const AnimationClip& operator[](std::string_view name) const;

    void Play(std::string_view name);
    Wait PlayAndWait(std::string_view name);
    /// Once nothing else is playing.
    void CompleteAndPlay(std::string_view name);
    void Stop(std::string_view name);
    /// Lets a looping clip run on to its loop point, and stops it there.
    void Complete(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Shows the first moment of the first bound clip.
    void ShowFirstPose();

    /// The names that the object's components say they play: sorted, each once.
    Names GetClipNames() const;
    /// Hands the clips to the player. Call it after changing `clips`.
    void PutAnimations();

    /// In data: <clips Awake="chips/Pop"/>, which adds to the bindings of the template that is extended.
    OrderedMap<std::string, AnimationClip> clips;
    bool ignoreTimeScale = false;
    std::string current_clip;

private:
    void OnConstruct() override { PutAnimations(); }
    Routine CompleteRoutine(std::string name);
    Routine PlayWhenIdle(AnimationClip clip);

    Ref<ClipPlayer> anim;
};
