#pragma once

#include <functional>

#include "board/effects/effect.h"

class Particles;
class Polyline;

/// A beam from its object to a point: it shoots out, calls `onReach`, and is later drawn back onto its end by
/// `Destroying`, after which it is complete.
class LightingEffect final : public IEffect {
public:
    void Fields(FieldList& fields) override;

    bool IsComplete() const override { return isCompleted; }
    void SetTarget(Vec2 point) { targetPosition = point; }
    void SetDelayExplodeTime(float seconds) { delay2ExplodeTime = seconds; }
    /// Withdraws the beam.
    Routine Destroying();

    std::function<void()> onReach;
    std::function<void()> onExplode;

    Ref<Polyline> beam;
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<Particles> dotEffect;  ///< Played where the beam strikes.
    bool uvAnimation = true;   ///< Runs through the frames of a sheet of `uvAnimationTileX` by `uvAnimationTileY`.
    int uvAnimationTileX = 2;
    int uvAnimationTileY = 2;
    float framesPerSecond = 15;
    float moveSpeed = 5;  ///< Lengths of the beam a second.
    Vec2 targetPosition{0};

protected:
    void Launch() override;
    void OnLateUpdate() override;

private:
    Routine Shoot() const;

    float delay2ExplodeTime = 0;
    bool isCompleted = false;
};
