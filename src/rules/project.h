#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "engine/base/event.h"
#include "rules/playing_mode.h"

class HitContext;
class IChip;
class ISlotContent;
class Match3GoalVariableAsset;
class Slot;

/// The scene's tuning values, and the hub of static events through which the pieces of a level talk without knowing
/// each other. Every level's start and end empties the events, so listeners subscribe anew for each level.
class Project final : public SceneSingleton<Project> {
public:
    void Fields(FieldList& fields) override;

    /// Drops every listener of every event. The three callbacks and `update` stay.
    static void ClearDelegates();
    static void DrawRandomSeed();

    std::string storeAppLink() const;
    std::string internalAppLink() const;

    // World units and seconds. These three are replaced from `goalVariableAsset` when the scene starts.
    float chip_acceleration = 20;
    float chip_max_velocity = 17;
    float chip_start_velosity = 4;

    float explosion_multiplier = 1;
    int refilling_time = 30;
    int dailyreward_hour = 10;
    float slot_offset = 0.7f;  ///< from one cell's centre to the next, in world units
    float music_volume_max = 0.4f;
    std::string iosAppID;
    Ref<Match3GoalVariableAsset> goalVariableAsset;

    /// Where the game is found outside a phone's store. Empty when it has no page.
    std::string webPage;

    /// Called once a frame.
    static std::function<void()> update;
    /// Drawn before each level; with the level's number it decides which gems stand for the level's colours.
    static int randomSeed;

    // The course of a level.
    static Event<> onLevelCreate;  ///< the board stands
    static Event<> onLevelStart;   ///< one frame later
    static Event<PlayingMode> onPlayingModeChanged;
    static Event<> onStartWaitingNextMove;
    static Event<> onLevelShuffled;
    static Event<> onAllTargetsIsReached;  ///< may come more than once
    static Event<> onLevelComplete;
    static Event<> onLevelFailed;
    static Event<> onLevelClose;  ///< left or restarted by the player
    static Event<> onLevelEnd;    ///< follows each of the three above

    // Moves.
    static Event<> onSwapSuccess;
    static Event<> onStartFillingStack;
    static Event<> onStackCountChanged;
    static Event<const std::vector<Ref<Slot>>&> onReleaseStack;
    static Event<> onSuperMatch;
    static Event<> onHintShown;

    // Hits, in the order in which one raises them.
    static Event<const HitContext&> onHitSolution;
    static Event<> onChipCrush;
    static Event<ISlotContent&> onSlotContentPrepareToDestroy;
    static Event<ISlotContent&> onSlotContentDestroyed;
    static Event<> onSomeContentDestroyed;
    /// The bomb's template, then the new bomb.
    static Event<IChip&, ISlotContent&> onBombGenerated;

    static Event<> onScoreChanged;
    static Event<> onReachedTheStar;

    // For the level screen.
    static Event<> onInventoryWarned;
    static Event<> onCameraShakeEffect;
    static Event<> onSlotAnimationEffect;
    static Event<> onBoosterCanceled;
    static Event<> onPreviewGoalCanceled;

    /// Holds the completion bonus back until it has called its argument with true.
    static std::function<void(std::function<void(bool)> proceed)> onMovesBonusBefore;
    /// Hands the level screen's object of that name to `use`, when it has one.
    static std::function<void(const std::string& name, std::function<void(Ref<SceneObject>)> use)> onSceneObjectAccess;
    /// A match is about to become a bomb in the cell `target`.
    static std::function<void(const std::vector<Ref<ISlotContent>>& contents, Ref<SceneObject> target)> onBombCombined;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
