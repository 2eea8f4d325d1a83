#pragma once

#include <string_view>

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Tarnfold::tween {

enum class EaseOption { None, Custom };

constexpr std::string_view EnumNames(EaseOption) {
    return "None Custom";
}

class Tween;
using TweenCallback = Event<Tween&>;

/// Takes its target from a start to an end: by itself over `duration` seconds of game time, or by `SetProgress`.
class Tween : public Component {
public:
    void Fields(FieldList& fields) override;

    void Play() { StartRoutine(Logic()); }
    /// `progress` runs from 0 to 1 and is eased here.
    virtual void SetProgress(float progress) = 0;
    float ApplyEase(float progress) const;

    void Completed() { onComplete(*this); }
    /// Destroys the tween's own object.
    void Kill();

    bool playOnAwake = false;
    Ref<SceneObject> target;
    float duration = 1;
    bool useEase = false;  ///< a note for authors; `easeOption` decides
    EaseOption easeOption = EaseOption::None;
    Curve animationCurve;
    /// Not raised for a tween that is stopped early.
    TweenCallback onComplete;

protected:
    virtual void OnKill() {}
    virtual Routine Logic() = 0;

    /// Sets the progress once a frame until the duration is over. The last step may pass 1.
    Routine RunProgress();
};

/// A tween between two points of the world, each of which an anchor object may mark.
class PathTween : public Tween {
public:
    void Fields(FieldList& fields) override;

    /// Takes the present position of each anchor that is set.
    void InitializeParameters();

    Ref<SceneObject> startLocation;
    Ref<SceneObject> endLocation;
    Vec2 StartPosition{0};
    Vec2 EndPosition{0};

protected:
    void Place(Vec2 position) const;
};

/// In a straight line. It never starts by itself.
class MoveTween final : public PathTween {
public:
    void SetProgress(float progress) override { SetProgress(progress, StartPosition, EndPosition); }
    void SetProgress(float progress, Vec2 from, Vec2 end) { Place(CalculatePosition(ApplyEase(progress), from, end)); }
    static Vec2 CalculatePosition(float progress, Vec2 from, Vec2 end) { return Lerp(from, end, progress); }

    void PrintPosition() const;

protected:
    void OnEnable() override { InitializeParameters(); }
    Routine Logic() override;
};

/// Along a curve that `control` pulls aside. It ends wherever `endLocation` has got to by then.
class CurveMoveTween final : public PathTween {
public:
    void Fields(FieldList& fields) override;

    void SetProgress(float progress) override { SetProgress(progress, StartPosition, EndPosition); }
    void SetProgress(float progress, Vec2 from, Vec2 end) { SetProgress(progress, from, Control(), end); }
    /// The eased progress is not clamped, so an easing may swing past either end.
    void SetProgress(float progress, Vec2 from, Vec2 through, Vec2 end);
    static Vec2 CalculatePosition(float progress, Vec2 from, Vec2 through, Vec2 end);

    /// In the world.
    Vec2 Control() const { return isRelative ? StartPosition + control : control; }

    bool isRelative = false;  ///< `control` is an offset from the start
    Vec2 control{0};

protected:
    void OnEnable() override;
    Routine Logic() override;
};

/// Blends the colour of the target's sprite. It never starts by itself.
class FadeTween final : public Tween {
public:
    void Fields(FieldList& fields) override;

    void SetProgress(float progress) override { SetProgress(progress, from, to); }
    void SetProgress(float progress, Color start, Color end);

    Color from;
    Color to;

protected:
    Routine Logic() override;
};

}  // namespace Tarnfold::tween

using Tarnfold::tween::CurveMoveTween;
using Tarnfold::tween::EaseOption;
using Tarnfold::tween::FadeTween;
using Tarnfold::tween::MoveTween;
using Tarnfold::tween::PathTween;
using Tarnfold::tween::Tween;
