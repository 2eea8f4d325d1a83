#pragma once

#include "rules/goals/level_goal.h"

/// Collect "count" contents of one kind, or clear the board of them. For a content that simply counts when it is
/// destroyed, a template with this class is all that is needed.
class CollectionGoal : public ILevelGoal, public IDeepLevelGoal {
public:
    static constexpr const char* targetCount_parameter = "count";

    void Fields(FieldList& fields) override;
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;

    /// What the counter shows: `count`, or when clearing, the sum of `LeftIn` over the board's targets.
    int Remaining() const;
    bool IsComplete() override { return Remaining() < 1; }
    void ShowValue(TargetCounter& shown) override;
    int GetAssess(Slot& slot) override { return targetWorth * TargetsIn(slot) + RewardOf(slot); }

    DeepLevelDirection GetDirection() const override { return DeepLevelDirection::Down; }
    /// Once the window holds no target, it moves on to the highest one that is left.
    int ChangeDeepIndex() override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

    Ref<ISlotContent> target;          ///< template
    bool toDestroyAllTargets = false;  ///< clear the board of them, whatever "count" says
    int count = 0;                     ///< still to collect

protected:
    /// What each target in a cell adds to the cell's rating,
    static constexpr int targetWorth = 10;
    /// and what some goals add for a content that counts on every hit.
    static constexpr int hitWorth = 3;

    virtual void OnSlotContentPrepareToDestroy(ISlotContent& content);
    /// Sees each flight before it leaves, to give it another icon or starting point.
    virtual void AdjustFlight(CollectionFlight& /*flight*/, ISlotContent& /*content*/) {}
    /// How much of a clearing goal is still in that target: by default 1, until it is being destroyed.
    virtual int LeftIn(const ISlotContent& content) const;
    /// One of the pool's flights bears the name of the cell it leaves, so that the flights in the air can be told
    /// apart.
    Ref<CollectionFlight> TakeFlight(const ISlotContent& content) override;

    std::string GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const override;

    /// How many of the cell's contents are of the target's kind.
    int TargetsIn(const Slot& slot) const;

private:
    int inFlight = 0;  ///< counted items whose icons have not reached the counter yet
};
