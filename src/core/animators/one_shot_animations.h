#pragma once

#include <functional>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

/// Moves its own object once, over `duration` seconds of game time, and then reports back.
class OneShotAnimation : public Component {
public:
    void Fields(FieldList& fields) override;

    float duration = 1;
    bool isKillOnComplete = true;  ///< destroys the object at the end
    std::function<void()> onCompleteEvent;

protected:
    /// `pose` gets the progress once a frame; the last one lies a little past 1.
    void Run(std::function<void(float)> pose, std::function<void()> onComplete);
    virtual void OnComplete();

private:
    Routine Step(std::function<void(float)> pose);
};

/// A flight along a three-point curve. The end is taken once, so a moving target is not followed.
class CurveAnimation final : public OneShotAnimation {
public:
    void Fields(FieldList& fields) override;

    void Play(std::function<void()> onComplete = {});

    Vec2 GetTargetPosition() const { return useTargetObject ? target->Position() : targetPosition; }
    Vec2 GetControlPosition(Vec2 start) const { return controlPointAsAbsolute ? control : start + control; }
    static Vec2 GetPosition(float t, Vec2 start, Vec2 through, Vec2 end);

    Ref<SceneObject> target;
    bool useTargetObject = true;
    Vec2 targetPosition{0};
    Vec2 control{0};
    bool controlPointAsAbsolute = true;  ///< otherwise an offset from the start

    bool isPlaying = false;
    Vec2 startPosition{0};

protected:
    void OnComplete() override;
};

/// Scales its object evenly.
class ScaleAnimation final : public OneShotAnimation {
public:
    void Fields(FieldList& fields) override;

    void Play(std::function<void()> onComplete = {});

    Curve easeCurve;  ///< from progress to scale
};
