/*
 * Gives chip and bomb routines their shared speeds and durations through `Current()`, and names
 * each value for the field list.
 */
#include "board/tuning.h"

#include "engine/data/fields.h"
#include "rules/project.h"

// `Project::main` and its asset must be set before the first call, because both are dereferenced
// here. Callers get a reference to the shared object, not a copy.
const Match3GoalVariableAsset& Match3GoalVariableAsset::Current() {
    return *Project::main->goalVariableAsset;
}

// A member added to the class needs a line here as well, or the field list does not know of it and
// the default from the header stays in force. The strings repeat the member names letter for
// letter, `cakeDestoryChipInterval` included.
void Match3GoalVariableAsset::Fields(FieldList& fields) {
    fields("chipStartVelocity", chipStartVelocity);
    fields("chipAcceleration", chipAcceleration);
    fields("chipMaxVelocity", chipMaxVelocity);
    fields("chipSwapVelocity", chipSwapVelocity);
    fields("chipDestroyDuration", chipDestroyDuration);
    fields("rocketAwakeDuration", rocketAwakeDuration);
    fields("rocketMovementOffset", rocketMovementOffset);
    fields("rocketMovementDuration", rocketMovementDuration);
    fields("rocketMovementCurve", rocketMovementCurve);
    fields("rocketHitChipInterval", rocketHitChipInterval);
    fields("rocketDelayForFalling", rocketDelayForFalling);
    fields("bigRocketAwakeDuration", bigRocketAwakeDuration);
    fields("bigRocketMovementOffset", bigRocketMovementOffset);
    fields("bigRocketMovementDuration", bigRocketMovementDuration);
    fields("bigRocketMovementCurve", bigRocketMovementCurve);
    fields("bigRocketHitChipInterval", bigRocketHitChipInterval);
    fields("cakeAwakeDuration", cakeAwakeDuration);
    fields("cakeDestoryChipInterval", cakeDestoryChipInterval);
    fields("cakeSuperMixAwakeDuration", cakeSuperMixAwakeDuration);
    fields("cakeSuperMixHitChipInterval", cakeSuperMixHitChipInterval);
    fields("simpleBombX2AwakeDuration", simpleBombX2AwakeDuration);
    fields("bigExplosionWaitToHit", bigExplosionWaitToHit);
    fields("bonusBombEmitInterval", bonusBombEmitInterval);
    fields("bonusBombExplodeInterval", bonusBombExplodeInterval);
    fields("chipCombinationMoveSpeed", chipCombinationMoveSpeed);
    fields("delayToGenerateBomb", delayToGenerateBomb);
}
