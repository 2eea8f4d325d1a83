#pragma once

#include "board/contents/layered.h"
#include "board/reaction.h"
#include "rules/per_level.h"

/// A frozen cover over the cell's chip, which stays put and cannot be matched until the last layer breaks.
class Ice final : public Layered<IBlock>, public IDestroyable {
public:
    /// Some ice was hit since the last move; then none grows.
    inline static PerLevel<bool> crushed;

    void Initialize() override;
    int Hit(const HitContextPtr& hit) override;
    void OnSetup(Slot& cell) override;
    bool CanItContainChip() const override { return true; }
    int destroyReward() const override { return 1; }
};

/// After a move that left all ice unharmed, one chip beside the ice freezes over.
class IceReaction final : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    /// Only ice grows ice, so a level that starts without any never has any.
    bool IsSuitable() const override;
    Routine React() override;
};
