#pragma once

#include "blockers/blocker_kit.h"
#include "board/meshes/shared_cell_mesh.h"
#include "board/reaction.h"

/// Honey over the cell's chip, which holds it and takes its hits. One hit or one match beside it washes it away. All
/// the honey of the board is one mesh.
class Honey final : public ISlotModifier, public IDestroyable, public IModifierBlockChip {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetSoundNames() const override { return {"Destroying"}; }
    Names GetAnimationNames() const override { return {"Destroying"}; }
    int destroyReward() const override { return 1; }
    Routine Destroying() override;

    /// Covers the cells of the honey that is left.
    void Rebuild();

    Ref<SlotRenderer> slotRenderer;  ///< template

private:
    void OnLevelCreated();

    inline static SharedCellMesh renderer;
};

/// Honey stays as it is from move to move.
class HoneyReaction final : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    /// It has nothing to do, so it stays out of the way of levels without honey.
    bool IsSuitable() const override;
    Routine React() override { co_return; }
};
