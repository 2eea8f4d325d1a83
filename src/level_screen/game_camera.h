#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class Camera;

/// The camera that films the board. It fits the level's active area into the rectangle that the level page keeps
/// free for it, slides the board in and out, and shakes when something big goes off.
class GameCamera final : public Component {
public:
    static inline Ref<GameCamera> main;
    static inline Ref<Camera> camera;

    void Fields(FieldList& fields) override;

    /// Half the view's height in which the whole active area fits the board's rectangle.
    float GetTargetSize() const;

    /// Fits the board at once, as after a change of the screen's size.
    void OnScreenResize();

    /// Slides to the active area at `speed` cells a second of real time, once any other slide is over.
    void ShowField(float speed);
    Routine ShowFieldRoutine(float speed);
    /// Slides the board off to the right, on real time.
    Routine HideFieldRoutine();

    void SetPosition(float y, float size);

    /// Where the active area shows once the camera is at rest, as the box of the world that lies there now: while
    /// the camera glides, the cells pass through it.
    Box ShownArea() const;

    /// Ignored while a shake runs.
    void Shake();

    bool animate = false;  ///< a slide is running
    Vec2 targetPosition{0};
    float targetSize = 5;

    float shakeTime = 0;  // seconds
    float shakeDuration = 0.3f;
    float shakeAmplitude = 2;  // world units
    Curve shakeXCurve;         // offsets over the shake's share of its time
    Curve shakeYCurve;

private:
    bool fitPending = false;  // the board's rectangle was not there yet

    void OnCreate() override;
    void OnDestroy() override;

    void FitTarget();
    Vec2 TargetPositionFor(float size) const;
    /// From the middle of the active area to the camera, at that size, when it frames the area.
    Vec2 ViewOffset(float size) const;
    Routine DoShake();
};
