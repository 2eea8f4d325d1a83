#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class ClipRig;

/// A component that hears the markers of the `ClipPlayer` on its own object.
class IClipListener {
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~IClipListener() = default;
};

/// Plays one clip at a time on its object and the objects below it. The same player serves named clips, triggers,
/// sequences and jointed characters; docs/clips.md shows each.
class ClipPlayer final : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;
    void Fields(FieldList& fields) override;

    /// Makes a clip known by its own name, in place of any other of that name.
    void Add(const AnimationClip& added);
    /// No clip when the name is unknown.
    AnimationClip Find(std::string_view name) const;
    float Length(std::string_view name) const { return Find(name).Length(); }

    /// Starts a clip from its beginning, unless it is a loop that already runs. False, and nothing changes, on an
    /// inactive object or without such a clip; a name that is neither known nor empty is also logged as an error.
    bool Play(std::string_view name) { return CrossFade(name, fade); }
    bool Play(const AnimationClip& played);
    /// The default clip.
    bool Play() { return Play(clip); }
    /// Overrules the clip's own `loop`.
    bool Play(std::string_view name, bool loop);
    bool CrossFade(std::string_view name, float seconds);
    /// A trigger is the clip of that name; its `next` leads on to the state in which it rests.
    void SetTrigger(std::string_view name) { Play(name); }
    /// Plays the clip after those before it; a loop gives way at its next end.
    void Queue(std::string_view name);

    /// The waits end when the clip does, is stopped or replaced, or loses its player; at once when nothing plays.
    Wait PlayAndWait(std::string_view name);
    Wait PlayAndWait(const AnimationClip& played);
    Wait Finished();

    /// Empties the queue too. A loop goes back to its first pose; any other clip leaves things where they are.
    void Stop();
    /// Only if that is the clip playing.
    void Stop(std::string_view name);

    bool IsPlaying() const { return static_cast<bool>(current); }
    bool IsPlaying(std::string_view name) const { return current && current.Name() == name; }
    const AnimationClip& Current() const { return current; }

    /// Seconds into the playing clip, or into the present round of a loop. Setting it skips the markers between.
    float ClipTime() const { return time; }
    void SetClipTime(float seconds);

    /// Moves the playing clip on, as each frame does, and delivers every marker on the way.
    void Advance(float seconds);
    /// Shows one moment of a clip without playing it.
    void Sample(std::string_view name, float seconds) { Sample(Require(name), seconds); }
    void Sample(const AnimationClip& sampled, float seconds);

    /// One line, with file and line number, for each track of the known clips that finds nothing to move.
    std::vector<std::string> Faults();

    Event<const ClipEvent&> onEvent;

    AnimationClip clip;  ///< the default one
    bool playOnEnable = false;
    bool unscaledTime = false;  ///< keeps playing while the game is paused
    bool byHand = false;        ///< only `Advance` moves it on
    float speed = 1;            ///< not negative
    float fade = 0;             ///< seconds over which `Play` blends into a new clip
    bool returnToRest = false;  ///< what a new clip does not move goes back to how it was at first

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimate() override;

    AnimationClip Require(std::string_view name) const;
    ClipRig& Rig();
    bool Request(const AnimationClip& played, bool loop, float fadeSeconds);
    void Begin(const AnimationClip& played, bool loop, float fadeSeconds);
    void End();
    void Interrupt();
    void Pose();
    float NextStop() const;
    void Deliver(const ClipEvent& event);
    void ReachEnd();

    ClipSet clips;
    std::vector<AnimationClip> addedClips;
    std::unique_ptr<ClipRig> rig;  // made on first use, so that a player that never plays costs nothing

    AnimationClip current;
    std::vector<AnimationClip> queue;
    bool looping = false;
    float time = 0;
    size_t nextEvent = 0;
    float fadeLength = 0;  // 0 once the fade is over
    float fadeElapsed = 0;
    unsigned run = 0;  // changes whenever `current` starts or ends, which any listener may cause
};
