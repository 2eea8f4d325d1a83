#pragma once

#include "board/reaction.h"
#include "core/random/ranges.h"

class IChip;

/// Turns a few plain gems into special chips every few moves.
class ChipsProvider final : public IReactionProvider {
public:
    ChipsProvider() = default;
    ChipsProvider(IntRange movesPeriod, IntRange chipsCount, std::vector<Ref<IChip>> templates);

    std::function<Routine()> GetReactorLogic() override;
    /// A negative count is drawn from `chipsCount`.
    Routine AddChips(int count) const;

    void Serialize(pugi::xml_node element) const override;
    void Deserizalie(pugi::xml_node element) override;

    int moves = 0;  ///< Until the next chips.
    IntRange movesPeriod;
    IntRange chipsCount;
    std::vector<Ref<IChip>> templates;

private:
    Routine React();
};
