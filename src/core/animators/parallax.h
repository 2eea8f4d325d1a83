#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class Camera;
class ClipPlayer;

/// Something that moves as the camera scrolls past it: its progress is how high on the screen its pivot stands.
class Parallax : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetCamera(const Ref<Camera>& camera) { parallaxCamera = camera; }

    Ref<Camera> parallaxCamera;  ///< nothing moves without one
    Ref<SceneObject> pivot;      ///< the object itself when absent
    float start = 0;             ///< the shares of the screen's height at which the progress is 0 and 1
    float end = 1;
    bool linear = true;  ///< otherwise `curve` shapes the progress
    Curve curve;

protected:
    /// Not clamped. Absent without a camera.
    std::optional<float> Progress() const;
};

/// Shows the moment of its object's default clip that matches the progress.
class ParallaxAnimator final : public Parallax {
public:
    float time = 0;  ///< the last progress

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    Ref<ClipPlayer> player;
};

/// Blends each of its switched-on channels from a start to an end value.
class ParallaxTweenAnimator final : public Parallax {
public:
    void Fields(FieldList& fields) override;

    /// For setting one up. These five leave the colour alone.
    void SetStart() { Pose(0); }
    void SetEnd() { Pose(1); }
    void GetStartFromCurrent() { ReadPose(startPosition, startRotation, startScale); }
    void GetEndFromCurrent() { ReadPose(endPosition, endRotation, endScale); }
    void Inverse();

    bool position = false;
    Vec2 startPosition{0}, endPosition{0};
    bool rotation = false;
    float startRotation = 0, endRotation = 0;
    bool scale = false;
    Vec2 startScale{1}, endScale{1};
    bool color = false;
    Color startColor, endColor;

private:
    void OnLateUpdate() override;
    void Pose(float progress);
    void ReadPose(Vec2& place, float& degrees, Vec2& size) const;

    std::optional<float> lastTime;
};
