#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class ClipPlayer;

/// Steps a clip of its object's player by hand, on the clock of the caller's choice.
class AnimationPlayer final : public Component {
public:
    Routine PlayOnce(std::string name, bool sampleFrames = false, bool updateWithScaleTime = false);
};

/// Plays a named animation of a jointed character, whether that stands in the UI or in the world.
class SkeletonAnimationPlayer final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Nothing happens when there is no character or it lacks the animation.
    void PlayAnimation(std::string_view name, bool loop);

    Ref<ClipPlayer> skeletonGraphic;  ///< in the UI; preferred when both are set
    Ref<ClipPlayer> skeletonAnimation;
};

/// Sets the pace of its object's default clip and where it begins, so that copies of one loop do not move in step.
class AnimationSpeed final : public Component {
public:
    void Fields(FieldList& fields) override;

    float speed = 1;
    float offset = 0;  ///< a share of the clip's length
    bool realTimeScale = false;

protected:
    void OnStart() override;
};
