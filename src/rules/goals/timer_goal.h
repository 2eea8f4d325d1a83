#pragma once

#include "board/bindings/named_events.h"
#include "board/contents/capabilities.h"
#include "rules/goals/level_goal.h"

/// A time limit: the clock runs while the level is played, and the level is lost when it runs out before the other
/// goals are met. Once they are, the timer is met too, for good.
class TimerGoal final : public ILevelGoal, public ISounded {
public:
    static constexpr const char* timer_parameter = "timer";
    /// The clock ticks aloud below this many seconds.
    static constexpr int hurryTime = 11;

    /// "1:15" for 75 seconds.
    static std::string TimerFormat(int seconds);

    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    Names GetSoundNames() const override { return {"TickTock"}; }

    bool IsComplete() override;
    bool IsFailed() override { return !complete && time < 1; }
    void ShowValue(TargetCounter& shown) override;
    int GetAssess(Slot& /*slot*/) override { return 0; }

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

    int time = 0;  ///< seconds left
    bool complete = false;

protected:
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;

private:
    Routine Logic();
};

/// Score enough for the third star.
class StarsGoal final : public ILevelGoal, public IDefault {
public:
    bool IsComplete() override;
    void ShowValue(TargetCounter& shown) override;
    /// All that a hit there would destroy.
    int GetAssess(Slot& slot) override;

    /// It keeps nothing: what is left is on the board.
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

protected:
    Event<>* GetControlEvent() override;
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
};
