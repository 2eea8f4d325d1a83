#pragma once

#include "board/contents/chip.h"
#include "rules/per_level.h"

/// A fruit that cannot be matched away: the player brings it down to an exit, where it leaves the board and counts for
/// its goal. Anywhere else it shrugs off every hit. Generators make one whenever its goal wants more on the board.
class IngredientChip : public IChip,
                       public IDestroyable,
                       public IGeneratedWithCondition,
                       public IGoalExclusive,
                       public ILeavesByExit {
public:
    /// The rule's `matchDate` when the last fruit of either kind began to leave. No new one comes in that pass.
    static inline PerLevel<int> lastDestroyDate;

    void Initialize() override;
    int Hit(const HitContextPtr& hit) override;
    int destroyReward() const override { return 1; }
    Routine Destroying() override;

    bool GenerationCondition() const override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;

    /// Whether the cell is a way out of the board.
    static bool IsExit(const Slot& cell);

protected:
    void OnLand() override;

private:
    void OnChipPrepareToDestroyed(ISlotContent& content);
};

/// The second fruit, for levels that ask for two kinds.
class Ingredient2Chip final : public IngredientChip {
public:
    bool GenerationCondition() const override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
};

/// The way out for fruit and monkeys: an arrow under the cell that points where its chips fall.
class IngredientHolder final : public ISlotModifier, public IGoalExclusive, public INeedToBeSetup {
public:
    Side Direction() const { return direction; }
    /// Turns the arrow that way; a side that is not straight changes nothing.
    void SetDirection(Side side);

    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelCreated();

    Side direction = Side::Bottom;
};
