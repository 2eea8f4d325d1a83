#pragma once

#include <optional>

#include "board/reaction.h"
#include "bombs/obstacles/stone_chip.h"
#include "rules/per_level.h"

class StrikeEffect;

/// Lava: a stone of one layer that any chip destroyed beside it puts out, and that creeps onto a neighbouring gem after
/// every move in which none was put out. Mixed with a bomb, it blasts its eight neighbours and spits lava over the
/// board.
class LavaChip final : public StoneChip, public IMixable {
public:
    /// Some lava was put out since the last move.
    static inline PerLevel<bool> crushed;
    /// The cell that lava crept onto last.
    static inline PerLevel<std::optional<int2>> latestPos;

    /// Whether lava may take the chip's place: goal items and stones are left alone.
    static bool CanBurn(const IChip& chip);

    void Fields(FieldList& fields) override;
    int GetLayerCount() const override { return 1; }

    int GetMixingLogicPriority() const override { return 10; }
    Routine Mixing(Pin<IChip> second) override;

    Ref<StrikeEffect> rocketEffect;  ///< A template: the flight of a drop of lava in the mix.

protected:
    void ListenToNeighbours() override;
    void OnEndDestroying() override;

private:
    void OnChipPrepareToDestroyed(ISlotContent& content);
};

/// Lets lava creep after a move in which none was put out.
class LavaChipReaction final : public Reaction {
public:
    int GetPriority() const override { return 0; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};
