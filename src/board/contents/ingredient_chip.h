#pragma once

#include "board/contents/carried_chip.h"
#include "rules/per_level.h"

/// A fruit to bring down to an exit. Generators make one whenever its goal wants more on the board.
class IngredientChip : public CarriedChip, public IGeneratedWithCondition, public IGoalExclusive {
public:
    /// The rule's `matchDate` when the last fruit of either kind began to leave. No new one comes in that pass.
    static inline PerLevel<int> lastDestroyDate;

    Routine Destroying() override;

    bool GenerationCondition() const override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
};

/// The second fruit, for levels that ask for two kinds.
class Ingredient2Chip final : public IngredientChip {
public:
    bool GenerationCondition() const override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
};

/// The way out for fruit and monkeys: an arrow at the foot of the cell that points where its chips fall.
class IngredientHolder final : public ISlotModifier, public IChipExit, public IGoalExclusive, public INeedToBeSetup {
public:
    Side GetDirection() const override { return direction; }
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
