#pragma once

#include "rules/goals/level_goal.h"

/// Dig out every gummy bear. A bear reports itself once it is dug out, and the counter shows the bears still alive.
class GummyBearGoal final : public ILevelGoal {
public:
    bool IsComplete() override;
    void ShowValue(TargetCounter& shown) override;
    /// The dirt that still keeps a bear under it.
    int GetAssess(Slot& slot) override;

    /// Called by the bear while it is being destroyed.
    void OnSlotContentPrepareToDestroy(ISlotContent& content);

    /// It keeps nothing: what is left is on the board.
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

protected:
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;
};
