#pragma once

#include "board/contents/colored.h"

/// The area bomb: once destroyed it strikes its own cell and every cell within two steps, diagonals too, in one blow.
class SimpleBomb : public Colored<IChip>, public IBomb {
public:
    /// The cells of its blast from `centre`, own cell first: rings 1 and 2, each big object and each empty cell once.
    static std::vector<Ref<Slot>> Blast(const Ref<Slot>& centre);

    void Explode() override;
    Routine Destroying() override;
    int destroyReward() const override { return 3; }
};

/// The area bomb of the tap rule: no colour, and it strikes only its eight neighbours.
class GrayBomb final : public IChip, public IBomb, public ILevelRuleExclusive {
public:
    void Explode() override;
    Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool IsCompatibleWith(const Ref<LevelRule>& rule) const override;
};
