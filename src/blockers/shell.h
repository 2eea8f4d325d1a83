#pragma once

#include "board/contents/big_object.h"

class NodeEffect;

/// A shell on two by two cells that never breaks. Each gem matched beside it, and each blow it takes, sends a pearl
/// onto a plain gem of the board.
class Shell final : public IBigBlock, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Hit"}; }
    Names GetSoundNames() const override { return {"Hit"}; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& /*info*/) override { OnSetup(cell); }
    void OnSetup(Slot& cell) override;
    int Hit(const HitContextPtr& hit) override;
    void EditPearl() const;

    Ref<NodeEffect> nodeEffect;  ///< template of the flying pearl; may be absent
    Ref<SceneObject> emitter;
    Ref<IChip> reference;  ///< the pearl
    /// The cells beside its sides, whose matches it hears.
    std::vector<Ref<Slot>> hitterSlots;
};
