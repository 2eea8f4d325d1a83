#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

/// The speeds and durations of chips and bombs, in world units and seconds. The game's values are in the template
/// "Tuning".
class Match3GoalVariableAsset final : public Component {
public:
    /// The one that `Project` holds.
    static const Match3GoalVariableAsset& Current();

    void Fields(FieldList& fields) override;

    float chipStartVelocity = 7;
    float chipAcceleration = 2;
    float chipMaxVelocity = 10;
    float chipSwapVelocity = 1.5f;
    float chipDestroyDuration = 0.2f;

    // Line bombs.
    float rocketAwakeDuration = 0.34f;
    float rocketMovementOffset = 10;
    float rocketMovementDuration = 0.5f;
    Curve rocketMovementCurve;
    float rocketHitChipInterval = 0.1f;
    float rocketDelayForFalling = 0.1f;

    // Their mixes.
    float bigRocketAwakeDuration = 0.67f;
    float bigRocketMovementOffset = 10;
    float bigRocketMovementDuration = 0.5f;
    Curve bigRocketMovementCurve;
    float bigRocketHitChipInterval = 0.1f;

    // Colour bombs.
    float cakeAwakeDuration = 0.25f;
    float cakeDestoryChipInterval = 0.1f;
    float cakeSuperMixAwakeDuration = 2.667f;
    float cakeSuperMixHitChipInterval = 0.1f;

    // Two area bombs.
    float simpleBombX2AwakeDuration = 1.35f;
    float bigExplosionWaitToHit = 0.25f;

    // The completion bonus.
    float bonusBombEmitInterval = 0.1f;
    float bonusBombExplodeInterval = 0.1f;

    // Matched chips flying into a new bomb; the speed is in flights a second.
    float chipCombinationMoveSpeed = 5;
    float delayToGenerateBomb = 0;
};
