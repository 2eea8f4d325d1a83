#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_data.h"
#include "engine/scene/component.h"

class ISequenceClip;

/// The strings by which one `ClipPlayer` moves the objects below it. A clip's paths are followed once, when the
/// player first uses it.
class ClipRig {
public:
    explicit ClipRig(Ref<SceneObject> root) : root(std::move(root)) {}

    /// One line, with file and line number, for each track of the clip that finds nothing to move.
    std::vector<std::string> Faults(const AnimationClip& clip);

    /// `weight` below 1 mixes in the pose that `BeginFade` found.
    void Pose(const AnimationClip& clip, float time, float weight = 1);

    /// Poses an interrupted clip one last time, so that nothing stays half grown. It drives no tween and does not
    /// switch the player's own object off.
    void Settle(const AnimationClip& clip, float time);
    /// Puts everything that any clip has moved back as it was first found.
    void Rest();

    /// Remembers the pose on screen, to fade from it into `clip`.
    void BeginFade(const AnimationClip& clip);
    /// Remembers the present pose as the one to fade to wherever the new clip has no track.
    void AimFade();
    void Fade(float weight);

    void StartSequence(const AnimationClip& clip);
    void StopSequence(const AnimationClip& clip);

private:
    using Property = ClipTrack::Property;

    /// One number of one object, shared by all the clips that move it.
    struct Channel {
        float Read() const;
        void Write(float value);
        void Show(const Picture& picture) const;
        bool IsAlive() const;
        bool Blends() const { return property <= Property::Value; }

        Property property = Property::X;
        Ref<SceneObject> object;
        Ref<Component> component;  ///< absent for the transform and the active flag
        float* member = nullptr;   ///< in `component`
        ISequenceClip* driven = nullptr;
        float progress = -1;  ///< the last one given to `driven`

        float rest = 0;
        Picture restPicture;
        float fadeFrom = 0;
        float fadeTo = 0;
    };

    struct Link {
        float ValueAt(float time) const;
        void Apply(float time, float weight) const;

        const ClipTrack* track;
        Channel* channel;
        bool relative;
    };

    struct Binding {
        AnimationClip clip;
        std::vector<Link> links;
    };

    bool SwitchesRoot(const Channel& channel) const;
    const std::vector<Link>& LinksOf(const AnimationClip& clip);
    std::vector<Link> Connect(const ClipTrack& track);
    static std::optional<Channel> FindChannel(SceneObject& object, const ClipTrack& track);
    Channel* Share(Channel channel);

    Ref<SceneObject> root;
    // Deques, because activating an object in the middle of a pose can start, and so bind, another clip.
    std::deque<Channel> channels;
    std::deque<Binding> bindings;
};
