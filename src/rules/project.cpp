/*
 * Holds the behaviour behind the hub: the scene object's life cycle copies tuning values to where
 * they are read, draws a seed and passes each frame on to a replaceable callback. The events and
 * callbacks are static, so they outlive any one Project object and have to be emptied by hand.
 * Events of different signatures are reached through their common base, which lets one loop clear
 * them all.
 */
#include "rules/project.h"

#include "board/tuning.h"
#include "core/audio/audio_assistant.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"

namespace {

constexpr int lowestSeed = 9;
// Inclusive, as is the lower bound: DrawRandomSeed passes 9 and 999 so that 998 can still come up.
constexpr int highestSeed = 998;

/// Every event of the hub.
const std::initializer_list<EventBase*> events{&Project::onLevelCreate,
                                               &Project::onLevelStart,
                                               &Project::onPlayingModeChanged,
                                               &Project::onStartWaitingNextMove,
                                               &Project::onLevelShuffled,
                                               &Project::onAllTargetsIsReached,
                                               &Project::onLevelComplete,
                                               &Project::onLevelFailed,
                                               &Project::onLevelClose,
                                               &Project::onLevelEnd,
                                               &Project::onSwapSuccess,
                                               &Project::onStartFillingStack,
                                               &Project::onStackCountChanged,
                                               &Project::onReleaseStack,
                                               &Project::onSuperMatch,
                                               &Project::onHintShown,
                                               &Project::onHitSolution,
                                               &Project::onChipCrush,
                                               &Project::onSlotContentPrepareToDestroy,
                                               &Project::onSlotContentDestroyed,
                                               &Project::onSomeContentDestroyed,
                                               &Project::onBombGenerated,
                                               &Project::onScoreChanged,
                                               &Project::onReachedTheStar,
                                               &Project::onInventoryWarned,
                                               &Project::onCameraShakeEffect,
                                               &Project::onSlotAnimationEffect,
                                               &Project::onBoosterCanceled,
                                               &Project::onPreviewGoalCanceled};

}  // namespace

// The chip speeds listed here hold only until OnStart overwrites them. The static members are left
// out, being no part of one object's data.
void Project::Fields(FieldList& fields) {
    fields("chip_acceleration", chip_acceleration)("chip_max_velocity", chip_max_velocity);
    fields("chip_start_velosity", chip_start_velosity)("explosion_multiplier", explosion_multiplier);
    fields("refilling_time", refilling_time)("dailyreward_hour", dailyreward_hour)("slot_offset", slot_offset);
    fields("music_volume_max", music_volume_max)("goalVariableAsset", goalVariableAsset);
    fields("iosAppID", iosAppID)("webPage", webPage);
}

// Reaches only what the `events` list names: an event added to the class but not to the list would
// keep its listeners into the next level.
void Project::ClearDelegates() {
    for (EventBase* event : events) event->Clear();
}

void Project::DrawRandomSeed() {
    randomSeed = Random::Range(lowestSeed, highestSeed + 1);
}

void Project::OnConstruct() {
    SceneSingleton::OnConstruct();
    AudioAssistant::musicVolumeMax = music_volume_max;
}

void Project::OnCreate() {
    DrawRandomSeed();
}

// `goalVariableAsset` must be set by now, since it is read without a test.
void Project::OnStart() {
    chip_start_velosity = goalVariableAsset->chipStartVelocity;
    chip_acceleration = goalVariableAsset->chipAcceleration;
    chip_max_velocity = goalVariableAsset->chipMaxVelocity;
}

// Calling an empty std::function throws, hence the test.
void Project::OnUpdate() {
    if (update) update();
}

void Project::OnDestroy() {
    // Whatever is still hooked into the hub belongs to the scene that is ending.
    ClearDelegates();
    // ClearDelegates does not touch these four. Left set, they would keep their captures alive
    // past the scene, and a stale `onMovesBonusBefore` would still make LevelRule::AnnounceTargets
    // wait for its answer.
    update = nullptr;
    onMovesBonusBefore = nullptr;
    onSceneObjectAccess = nullptr;
    onBombCombined = nullptr;
}
