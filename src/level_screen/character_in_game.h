#pragma once

#include <functional>
#include <string>

#include "core/item_id.h"
#include "engine/scene/component.h"

class ClipPlayer;
class Particles;
class SortingGroup;

/// The fennec beside the board. It idles (anxiously when few moves are left), greets the player as a tutorial
/// begins, cheers boosters and big matches, droops when the level is lost, jumps out of view while the goals are
/// celebrated and steps away while a lesson speaks, and stands in front of the tutorial's shade while a dialogue shows.
class CharacterInGame final : public Component {
public:
    static constexpr float restingY = -73;
    static constexpr float outOfViewY = 2400;  // above the top of any screen
    static constexpr int fewMoves = 5;
    static constexpr float smallestScale = 0.7f;       // under a low top bar
    static constexpr float beforeSteppingAway = 0.6f;  // seconds of its greeting before a lesson

    void Fields(FieldList& fields) override;

    /// As the level screen is set up for a level: back in place, idling.
    void OnLevelCreated();
    /// A tutorial begins.
    void OnLevelStarted();
    void OnBoosterUsed(ItemID item);
    void OnFeedbackShown();
    void OnMoveCountWarned() {}
    void OnLevelFailed();
    Routine DoJumpOut();
    Routine DoJumpIn();

    /// The animation playing, or empty.
    std::string Playing() const;

    Ref<ClipPlayer> character;  ///< the jointed figure
    Ref<Particles> hammerPS;
    /// From the middle of the top cell of the board's left column to where the fennec stands, in world units: on the
    /// frame's corner, clear of the cells and of the level's title.
    Vec2 perchOffset{-0.45f, 0.6f};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void FitUnderTheTopBar();

    void StartIdle();
    void StopIdle();
    void React(const std::string& name);
    Routine RandomIdleAnimation();
    Routine PlayCharacterAnimationOnce(std::string name, std::function<void()> end);
    /// Out of sight while a lesson's fennec speaks.
    Routine StepAway();
    bool Plays(const std::string& name, bool loop) const;
    void Layer(bool overDialogue);

    RoutineHandle idle;
    RoutineHandle jump;
};
