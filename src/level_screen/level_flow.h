#pragma once

#include "board/level/level_design.h"
#include "engine/scene/component.h"

/// What the level screen asks of the game's level flow: into a level, again, on to the next, or out to the map.
/// The component that runs levels registers itself when it is created.
class ILevelFlow {
public:
    /// Null while nothing runs levels, as in a scene with a bare board.
    static ILevelFlow* Get();
    static void Register(Component& flow);

    virtual void StartLevel(int levelNum) = 0;
    virtual void StartLevel(const LevelDesign& design) = 0;
    /// Counts the play as left, and starts the same level again.
    virtual void RestartLevel() = 0;
    /// Leaves the level, counted as left, for the level map.
    virtual void BackToMain() = 0;
    /// An interstitial advert, when one is due and the level is `limitedLevel` or later.
    virtual void ShowFullScreenAd(int limitedLevel) = 0;

    /// How often moves have been offered in this play; 0 again when a level is created.
    virtual int FailCount() const = 0;
    virtual void SetFailCount(int count) = 0;

protected:
    ~ILevelFlow() = default;
};

/// The number of the level being played or last played; 0 before the first.
int RunningLevel();
