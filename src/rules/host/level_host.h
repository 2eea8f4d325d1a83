#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "board/item_color.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/routines/routine.h"
#include "rules/host/play_outcome.h"
#include "rules/playing_mode.h"

namespace Velmora::GameCore {
class ILiveContent;
}

class IPages {
public:
    virtual ~IPages() = default;

    /// The playfield asks for "Field", "LevelList" and "MoreLevels". The first two set the time scale back to 1.
    virtual void ShowPage(std::string_view name) = 0;
    /// Whether a panel is on its way in or out.
    virtual bool IsAnimating() const = 0;
};

/// Moves the camera that films the board. To read where it stands, ask `Camera::Main()`.
class IBoardCamera {
public:
    virtual ~IBoardCamera() = default;

    /// Frames the session's active area at once.
    virtual void OnScreenResize() = 0;
    /// Glides there, at `speed` cells a second.
    virtual void ShowField(float speed) = 0;
    virtual bool IsMoving() const = 0;
    virtual Routine HideFieldRoutine() = 0;
    /// Where on the screen the active area shows once the camera is at rest, as the box of the world that lies there
    /// now: while the camera glides, the cells pass through it.
    virtual Box ShownArea() const = 0;
};

/// The offer of more moves when a level is about to be lost.
class IMovesOffer {
public:
    enum class Answer { None = 0, GiveUp = 1, Continue = 2 };

    virtual ~IMovesOffer() = default;

    /// Puts the question. Without `canContinue`, moves would not save the level and must not be sold.
    virtual Routine NoMoreMoves(bool canContinue) = 0;
    /// After `Continue` the level waits until the moves have been added to the session.
    virtual Answer Result() const = 0;
};

class IBoosterRunner {
public:
    virtual ~IBoosterRunner() = default;

    /// Applies the booster of that template and takes it from the inventory.
    virtual Routine Run(Ref<Velmora::GameCore::ILiveContent> booster) = 0;
    /// The mode that a running booster wants the rule to report, such as Gravity to let chips fall.
    virtual std::optional<PlayingMode> BoosterMode() const = 0;
};

class IPraise {
public:
    virtual ~IPraise() = default;

    /// Shows the rule's `ScoreBonus` of that name, if it has one, and adds its points.
    virtual void Play(std::string_view name) = 0;
};

/// The floating number of the points that a hit has earned, where it struck.
class IScoreDisplay {
public:
    virtual ~IScoreDisplay() = default;

    virtual void ShowScore(Vec2 position, int score, ItemColor color, float scale) = 0;
};

/// How a level has gone for this player so far.
struct PlayStatistic {
    int bestScore = 0;
    int totalCount = 0;
    int successedCount = 0;
    int failedCount = 0;
    int escapedCount = 0;

    /// Counts one more play. Only a win can raise the best score.
    void Count(PlayOutcome outcome, int score);
};

/// The part of the player's profile that levels write.
class IPlayRecord {
public:
    virtual ~IPlayRecord() = default;

    /// Counts the play, for its level and in `SessionCount`, and stores the profile.
    virtual void Record(int level, PlayOutcome outcome, int score) = 0;
    virtual PlayStatistic Statistic(int level) = 0;
    virtual int SessionCount() const = 0;
};

/// All that the playfield needs from the game around it. Every run begins with plain stand-alone parts, with which a
/// level plays without any screen; the screens replace them with their own. None is ever null.
struct LevelHost {
    LevelHost();

    static LevelHost& Get();

    std::unique_ptr<IPages> pages;
    std::unique_ptr<IBoardCamera> camera;
    std::unique_ptr<IMovesOffer> offer;
    std::unique_ptr<IBoosterRunner> boosters;
    std::unique_ptr<IPraise> praise;
    std::unique_ptr<IScoreDisplay> scores;
    std::unique_ptr<IPlayRecord> record;
};
