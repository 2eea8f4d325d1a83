#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "board/item_color.h"
#include "board/level/level_design.h"
#include "core/grid/area.h"
#include "engine/base/ordered_map.h"
#include "engine/routines/routine.h"
#include "rules/goals/level_goal.h"
#include "rules/goals/star_type.h"
#include "rules/host/play_outcome.h"

class IChipPhysic;
class IReactionProvider;
class LevelRule;

/// From a colour of the level file to the gem that stands for it in one play.
using ColorMask = OrderedMap<ItemColor, ItemColor>;

/// One play of one level: its own copy of the design, its rule and goals, the score and the moves left.
class SessionInfo {
public:
    /// Switches that a tutorial turns off.
    struct Settings {
        bool mBoostersEnable = true;  ///< boosters during the level
        bool sBoostersEnable = true;  ///< boosters before it
        bool allowsToSave = true;
        bool showHints = true;
    };

    /// The level being played, or the last one: it outlives its board. Null before the first level. While a new
    /// session is being built this is still the old one, which is why goals are handed theirs.
    static std::shared_ptr<SessionInfo> current;

    /// To be given a design and a mask, and then baked.
    SessionInfo() = default;
    /// Ready to start. A design that cannot be played is a `LevelError`.
    explicit SessionInfo(const LevelDesign& source);

    /// The setters do nothing once the session is baked.
    void SetDesign(LevelDesign value);
    void SetMask();
    void SetMask(ColorMask mask);
    static ColorMask GetMask(const LevelDesign& design);

    /// Removes what is left of the previous level and creates this one's rule and goals; the rule builds the board.
    void Bake(bool colorGeneration);
    bool IsBaked() const { return baked; }

    int level() const { return design.number; }

    int GetMovesCount() const { return design.movesCount; }
    bool OutOfLimit() const { return design.movesCount < 1; }
    /// False when there was none left.
    bool BurnMove();
    void AddMove();

    int GetScore() const { return score; }
    void AddScorePoint(int count);
    int GetStarCount() const;
    StarType GetStar() const { return static_cast<StarType>(GetStarCount()); }
    void ReachTheThiedStar() { score = design.thirdStarScore; }
    /// What each move left would have to score for the third star.
    int GetMovePoint() const;

    const std::vector<Ref<ILevelGoal>>& GetGoals() const { return goals; }
    /// Once true it stays true, whatever the goals say later.
    bool IsCompleteTarget();
    bool IsFaildedTarget() const;
    /// What a hit on that cell is worth to the goals that are still open.
    int Assess(Slot& slot) const;

    /// The first goal that is a `T`, if any.
    template <class T>
    Ref<T> GetGoal() const {
        for (const auto& goal : goals)
            if (Ref<T> found = goal.template As<T>()) return found;
        return {};
    }
    /// Also true for a level without such a goal.
    template <class T>
    bool IsCompleteTarget() const {
        const Ref<T> goal = GetGoal<T>();
        return _isCompleteTarget || !goal || goal->IsComplete();
    }
    /// Whether a goal is of exactly that class.
    template <class T>
    bool IsLevelGoal() const {
        return HasGoalOfType(typeid(T));
    }

    const std::vector<Pin<IReactionProvider>>& GetReactions() const { return reactions; }
    void AddReaction(Pin<IReactionProvider> provider);

    /// Moves a deep level's window to where its goal wants it, and answers whether it moved.
    bool DeepIndexUpdate(bool force);

    /// Counts the play in the profile and forgets its saved state.
    void Conclude(PlayOutcome result);

    /// The play's figures as "Name:value" texts.
    std::vector<std::string> SessionEventKeys() const;

    std::string ToXml() const;
    /// A baked session that has not started. A text that is not a saved session is a `LevelError`.
    static std::shared_ptr<SessionInfo> FromXml(std::string_view text);

    /// Writes the session to the preferences; `force` overrides `settings.allowsToSave`.
    void Save(bool force) const;
    /// Null when nothing is saved or the text has been tampered with.
    static std::shared_ptr<SessionInfo> Load();
    static void RemoveSavedSession();

    static constexpr std::string_view savedKey = "lastSession";
    static constexpr std::string_view checksumKey = "lastSession@";

    Settings settings;
    LevelDesign design;  ///< its `movesCount` counts down
    ColorMask colorMask;
    OrderedMap<ItemColor, int> colorTarget;
    Ref<IChipPhysic> chipPhysic;

    area activeArea;    ///< the cells in play: in a deep level, only its window
    int deepIndex = 0;  ///< the bottom row of that window

    Ref<LevelRule> rule;  ///< absent once the field is removed
    std::vector<Ref<ILevelGoal>> goals;
    std::vector<Pin<IReactionProvider>> reactions;

    Ref<ILiveContent> mBooster;  ///< the template of the booster that the player chose and that has yet to run
    bool boosterSelected = false;

    bool isPlaying = false;  ///< whether the player may act

    /// Stands the running level's clocks still while `holder` lies over it, as the pause, the shop or a booster's card
    /// does: the player cannot play meanwhile. They go on once nothing holds them.
    static void HoldClocks(const void* holder, bool held);
    /// Whether anything holds the clocks, the pause or a popup over the level.
    bool IsPaused() const { return !clockHolders.empty(); }

    /// Game time that passes while the running level is not paused: the level's own clocks (its time limit, its hints)
    /// run on it, so that a pause costs the player nothing. With `whilst`, it also ends in the first frame after the
    /// start in which that no longer holds.
    [[nodiscard]] static Wait PlayTime(float seconds, std::function<bool()> whilst = {});
    std::optional<PlayOutcome> outcome;
    int score = 0;
    int swapEvent = 0;  ///< successful swaps

private:
    void CreateGoals();
    void PlaceDeepWindow();
    void MoveWindow(int bottomRow);
    bool HasGoalOfType(const std::type_info& type) const;

    bool baked = false;
    int starCount = 0;  ///< as last announced
    bool _isCompleteTarget = false;
    std::vector<const void*> clockHolders;
};
