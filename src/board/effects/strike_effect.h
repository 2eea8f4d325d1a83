#pragma once

#include <optional>

#include "board/bindings/named_events.h"
#include "board/effects/effect.h"
#include "core/random/ranges.h"
#include "engine/base/event.h"

class Trail;

/// An effect that flies to an object or a point. Its children "OnAwake" and "OnDeath" are left behind, switched on,
/// where the flight starts and ends; the clips and sounds of those names play then too.
class StrikeEffect : public IEffect, public ISounded, public IAnimated {
public:
    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"OnAwake", "OnDeath"}; }
    Names GetAnimationNames() const override { return {"OnAwake", "OnDeath"}; }

    /// The flight follows an object that moves.
    void SetTarget(const Ref<SceneObject>& object) { target = object; }
    void SetTarget(Vec2 point) { targetPosition = point; }
    Vec2 GetTargetPosition() const { return target ? target->Position() : targetPosition; }

    bool IsComplete() const override { return isComplete; }

    Event<> onReach;
    Routine onReachCoroutine;   ///< Runs to its end after `onReach`.
    bool gravityLocker = true;  ///< Holds the board until both are done.
    Ref<SceneObject> target;
    Vec2 targetPosition{0};
    Vec2 startPosition{0};

protected:
    void Launch() override { StartRoutine(Logic()); }
    virtual Routine Logic();
    /// After the arrival, with the board free again.
    virtual Routine Death() { return {}; }
    /// For this frame. The flight ends when it answers `goal`.
    virtual Vec2 GetNewPosition(Vec2 goal) = 0;

    bool isComplete = false;

    /// A pool parks what it takes back, and a finished flight may then be played again.
    void OnDisable() override;

private:
    Routine Fly();
    void Mark(std::string_view moment);
};

/// A flight whose speed and sideways swing are drawn afresh each time.
class SwingingEffect : public StrikeEffect {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    float Speed() const { return _speed; }

    FloatRange speed{1};
    FloatRange offsetDistace;
    FloatRange offsetAngle;  ///< Degrees.

protected:
    void Launch() override;

    float _speed = 0;
    Vec2 offset{0};
};

/// Flies an arc that takes 1 / `speed` seconds, whatever the distance.
class NodeEffect : public SwingingEffect {
public:
    void Initialize() override;

protected:
    void Launch() override;
    Vec2 GetNewPosition(Vec2 goal) override;
    /// Lets the trail fade.
    Routine Death() override;

    Ref<Trail> trail;
    float time = 1;  // the part of the flight that is left
};

/// Flies at `speed` world units a second, aiming beside its target at first.
class RocketEffect : public SwingingEffect {
protected:
    void Launch() override;
    Vec2 GetNewPosition(Vec2 goal) override;

private:
    std::optional<float> distance;  // at the start, in lengths of the offset
};
