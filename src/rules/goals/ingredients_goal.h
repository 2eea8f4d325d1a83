#pragma once

#include <functional>

#include "rules/goals/level_goal.h"

class IChip;

/// Bring "target" fruit down to the exits. "active" is the most of them that the generators keep on the board at once.
class IngredientsGoal : public ILevelGoal {
public:
    static constexpr const char* targetCount_parameter = "target";
    static constexpr const char* activeCount_parameter = "active";

    /// How near a chip of that kind waits above the cell on its way out, along the way the cell falls: 21 for one
    /// just above it and more for one farther up, or 19 and less on boards that fall sideways or upward. 0 for none.
    static int ExitDistance(Slot& slot, const std::function<bool(const IChip&)>& isKind);

    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override { return targetCount < 1; }
    int GetAssess(Slot& slot) override;
    void ShowValue(TargetCounter& shown) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

    int targetCount = 0;  ///< still to bring; icons that were in the air can take it below zero
    int activeCount = 0;

protected:
    /// Whether a content that has left the board counts here.
    virtual bool IsReadyToDestroy(const ISlotContent& content) const;
    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;

private:
    void OnContentDestroyed(ISlotContent& content);
};

/// The same for the second fruit.
class Ingredients2Goal final : public IngredientsGoal {
protected:
    bool IsReadyToDestroy(const ISlotContent& content) const override;
};
