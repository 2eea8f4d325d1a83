#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/item_color.h"
#include "board/reaction.h"
#include "core/content/live_content.h"
#include "core/grid/side.h"
#include "core/localized.h"
#include "engine/base/ordered_map.h"
#include "rules/playing_mode.h"

namespace pugi {
class xml_node;
}
class CompleteBonus;
class ContentSound;
class IChip;
class SlotRenderer;

/// The praise for a notable move, and the points that come with it.
struct ScoreBonus {
    void Fields(FieldList& fields);

    std::string name;
    int score = 1;
    std::string clip;
    std::string text;
    int id = 0;
};

/// A projectile that falling chips do not wait for. The shuffle and the loss do, since it may yet meet a goal.
class IHomingFlight {
public:
    virtual ~IHomingFlight() = default;
    virtual bool IsPlaying() const = 0;
};

/// How a level is played. This base runs the loop of playing modes from the built board to the win or loss; a kind
/// of rule (swap, tap, chain) adds how the pointer makes a move and what counts as a match.
///
/// Each mode runs three stages in turn: a common one, the kind's `SessionModes`, and another common one. A stage
/// switches mode with `co_yield PlayingMode::X`, which takes a frame and never returns.
class LevelRule : public ILiveContent, public ILocalized {
public:
    /// The passes in which the cells of unknown colour get theirs, like the two colours of a chessboard.
    enum class GenerationType { AllUnkonwn = 0, EvenSlots = 1, OddSlots = 2, EvenFinal = 3 };
    using Colors = std::vector<ItemColor>;
    using NearColors = OrderedMap<Side, ItemColor>;

    /// The rule of the level being played; absent between levels.
    static Ref<LevelRule> Current();

    void Fields(FieldList& fields) override;
    void Initialize() override;
    void OnKill() override;

    /// Builds the board and plays the level, until it ends or the rule is killed.
    void Run();

    PlayingMode GetMode() const;
    /// These three wake the loop. They do nothing unless it is waiting for a move.
    void SetMode(PlayingMode newMode);
    void Complete();
    void Fail();

    bool TargetIsReached() const { return targetIsReached; }
    /// Whether the level is lost unless the player takes the offer of more moves.
    bool IsOfferOpen() const { return offerIsOpen; }
    /// Null when the rule has no praise of that name.
    const ScoreBonus* FindScoreBonus(std::string_view name) const;
    /// Keeps the reactions in step with the moves. `SessionInfo::AddMove` calls it.
    void OnMoveAdded() { ++eachMoveReaction; }

    /// Despite its name: true when the board is *settled*, with nothing falling and no generator waiting to spawn.
    bool IsFalling() const;
    /// Whether some chip has room to fall.
    bool IsWaitingFall() const;
    bool NeedWaitJam() const;
    bool NeedWaitGoal() const;
    /// Kills the chips that have lost their cell.
    void CheckInvaildChips();

    /// Deals the loose chips anew so that there is a move and no ready match. False when no such deal was found.
    /// Unless `immediate`, the chips fly to their new cells, and input is off until they have arrived.
    bool Shuffle(bool immediate);

    /// The pointer, once a frame while the player may act. `point` is in the world, and zero when nothing is pressed.
    virtual void Control(bool isBegan, bool isPress, bool IsOverUI, Vec2 point) = 0;
    /// Whether the player has begun a move that the loop has not been told of yet.
    virtual bool IsMoveUnderWay() const { return false; }
    virtual bool IsThereAnyMoves() = 0;
    /// Whether a match is lying ready.
    virtual bool IsThereAnySolutions() = 0;
    /// Which of `colors` may stand between these neighbours. EvenSlots and OddSlots must answer at least one, and the
    /// first is taken. No list at all for EvenFinal leaves the cell as it is.
    virtual std::optional<Colors> ColorGeneration(const Colors& colors, const NearColors& nears,
                                                  GenerationType type) = 0;

    /// The kind's own state in the saved session.
    virtual void Serialize(pugi::xml_node element) const;
    virtual void Deserialize(pugi::xml_node element);

    std::vector<std::string> RequriedLocalizationKeys() const override;

    /// Rises with every matching pass. A content born at the current date cannot be hit, and a rise while the loop
    /// waits wakes it.
    int matchDate = 0;

    /// Off only for boards that are studied and not played.
    bool shufflesWhenStuck = true;

    int movesOfferPrice = 500;
    int movesOfferCount = 5;
    std::vector<ScoreBonus> scoreBonus;
    Ref<SlotRenderer> slotRenderer;  ///< template of the board's frame
    std::string soundTrack = "None";

protected:
    /// The kind's own stage of a mode.
    virtual Routine SessionModes(PlayingMode mode);

    /// Those of `colors` that match no neighbour on a straight side.
    static Colors UnlikeNeighbours(const Colors& colors, const NearColors& nears);

    Ref<ContentSound> sound;

private:
    /// One queued run of a reaction.
    class Reactor {
    public:
        Reactor(Pin<Reaction> source, std::function<Routine()> makeLogic);
        static std::deque<Reactor> GenerateRectionList(const LevelRule& rule, ReactionType type);

        void Reset() { logic = provider(); }

        Pin<Reaction> reaction;  ///< null for one that the session carries
        std::function<Routine()> provider;
        Routine logic;
    };

    Routine _Session();  // NOLINT(bugprone-reserved-identifier): an established name, kept like the odd spellings
    Routine OpenLevel();
    Routine SessionPipeline(PlayingMode current);
    Routine PreSessionModes(PlayingMode current);
    Routine PostSessionModes(PlayingMode current);

    Routine BeginWait();
    Routine WaitForMove() const;
    Routine EndMatching() const;
    Routine Settle();
    Routine RunNextReaction();
    Routine EnsureAMove();
    Routine CheckTargets() const;
    Routine CheckMoves();
    Routine AnnounceTargets();
    Routine RunBonus();
    Routine RunBooster();
    Routine Win();
    Routine OfferMoves();
    Routine GiveUp();

    Routine SwapChips(std::vector<Ref<IChip>> chips);
    Routine MoveToCenter(Ref<IChip> chip, Vec2 center, float duration);
    Routine SwapChip(Ref<IChip> chip);

    PlayingMode mode = PlayingMode::NA;
    int startMatchingDate = 0;  ///< `matchDate` when this Matching began
    int matchDateMemory = -1;   ///< `matchDate` when the board last settled
    bool targetIsReached = false;
    bool offerIsOpen = false;
    int failedShuffles = 0;  ///< in a row

    std::vector<Pin<Reaction>> reactions;
    std::deque<Reactor> reactors;
    int eachMoveReaction = -1;  ///< the moves left for which the Move reactions have been queued
    Ref<CompleteBonus> bonus;
};
