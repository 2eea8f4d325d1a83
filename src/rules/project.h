#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "engine/base/event.h"
#include "rules/playing_mode.h"

class IChip;
class ISlotContent;
class Match3GoalVariableAsset;
class Slot;
struct HitContext;

/// The scene's tuning values, and the hub of static events through which the pieces of a level talk without knowing
/// each other. Every level's start and end empties the events, so listeners subscribe anew for each level.
class Project final : public SceneSingleton<Project> {
public:
    void Fields(FieldList& fields) override;

    /// Drops every listener of every event. The three callbacks and `update` stay.
    static void ClearDelegates();
    static void DrawRandomSeed();

    /// The game's page, for a browser and for the device's own store. A desktop has no store, so both are `webPage`.
    std::string storeAppLink() const { return webPage; }
    std::string internalAppLink() const { return webPage; }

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
    static inline std::function<void()> update;
    /// Drawn before each level; with the level's number it decides which gems stand for the level's colours.
    static inline int randomSeed = 0;

    // The course of a level.
    static inline Event<> onLevelCreate;  ///< the board stands
    static inline Event<> onLevelStart;   ///< one frame later
    static inline Event<PlayingMode> onPlayingModeChanged;
    static inline Event<> onStartWaitingNextMove;
    static inline Event<> onLevelShuffled;
    static inline Event<> onAllTargetsIsReached;  ///< may come more than once
    static inline Event<> onLevelComplete;
    static inline Event<> onLevelFailed;
    static inline Event<> onLevelClose;  ///< left or restarted by the player
    static inline Event<> onLevelEnd;    ///< follows each of the three above

    // Moves.
    static inline Event<> onSwapSuccess;
    static inline Event<> onStartFillingStack;
    static inline Event<> onStackCountChanged;
    static inline Event<const std::vector<Ref<Slot>>&> onReleaseStack;
    static inline Event<> onSuperMatch;
    static inline Event<> onHintShown;

    // Hits, in the order in which one raises them.
    static inline Event<const HitContext&> onHitSolution;
    static inline Event<> onChipCrush;
    static inline Event<ISlotContent&> onSlotContentPrepareToDestroy;
    static inline Event<ISlotContent&> onSlotContentDestroyed;
    static inline Event<> onSomeContentDestroyed;
    /// The bomb's template, then the new bomb.
    static inline Event<IChip&, ISlotContent&> onBombGenerated;

    static inline Event<> onScoreChanged;
    static inline Event<> onReachedTheStar;

    // For the level screen.
    static inline Event<> onInventoryWarned;
    static inline Event<> onCameraShakeEffect;
    static inline Event<> onSlotAnimationEffect;
    static inline Event<> onBoosterCanceled;
    static inline Event<> onPreviewGoalCanceled;

    /// Holds the completion bonus back until it has called its argument with true.
    static inline std::function<void(std::function<void(bool)> proceed)> onMovesBonusBefore;
    /// Hands the level screen's object of that name to `use`, when it has one.
    static inline std::function<void(const std::string& name, std::function<void(Ref<SceneObject>)> use)>
        onSceneObjectAccess;
    /// A match is about to become a bomb in the cell `target`.
    static inline std::function<void(const std::vector<Ref<ISlotContent>>& contents, Ref<SceneObject> target)>
        onBombCombined;

protected:
    void OnConstruct() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
