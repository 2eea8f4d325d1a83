#pragma once

#include "board/contents/layered.h"

/// A bottle with a letter in it. The first hit, or a gem destroyed beside it, breaks the glass and leaves the letter;
/// the second takes the letter, which a goal of bottles counts.
class BottleAndLetter final : public Layered<IChip>,
                              public IDestroyable,
                              public IGeneratedWithProbability,
                              public IGoalExclusive {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;

    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;

    Ref<IEffect> bottleDestroyEffect;  ///< A template: the glass breaking.

private:
    /// Only a bottle of the level file breaks with its effect; one that a generator made stays quiet.
    bool _initialized = false;
};
