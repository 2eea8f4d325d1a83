#pragma once

#include "rules/goals/level_goal.h"

/// Bring the monkeys down to the exits. The goal is met once no cage is left in play and enough monkeys got out.
class MonkeyGoal final : public ILevelGoal {
public:
    static constexpr const char* targetCount_parameter = "target";
    static constexpr const char* activeCount_parameter = "active";

    void Fields(FieldList& fields) override;
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;

    std::string_view Name() const { return "MonkeyGoal"; }
    bool IsReadyToDestroy(const ISlotContent& content) const;

    bool IsComplete() override;
    void ShowValue(TargetCounter& shown) override;
    /// A cage, else the cells that a hit would let a monkey fall through.
    int GetAssess(Slot& slot) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

    Ref<ISlotContent> target;          ///< template, for clearing the board of it
    bool toDestroyAllTargets = false;  ///< the counter shows how many of `target` are left
    int targetCount = 0;               ///< monkeys still to bring
    int activeCount = 0;

protected:
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;

private:
    void OnContentDestroyed(ISlotContent& content);
    int Shown() const;
};
