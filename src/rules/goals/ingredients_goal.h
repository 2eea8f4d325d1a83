#pragma once

#include "rules/goals/level_goal.h"

/// Bring "target" fruit down to the exits. "active" is the most of them that the generators keep on the board at once.
class IngredientsGoal : public ILevelGoal {
public:
    static constexpr const char* targetCount_parameter = "target";
    static constexpr const char* activeCount_parameter = "active";

    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    virtual std::string_view Name() const { return "IngredientsGoal"; }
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
public:
    std::string_view Name() const override { return "Ingredients2Goal"; }

protected:
    bool IsReadyToDestroy(const ISlotContent& content) const override;
};
