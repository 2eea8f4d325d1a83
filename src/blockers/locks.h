#pragma once

#include "board/contents/slot_content.h"

/// A one-hit lock over a chip that still takes part in matches. The lock and the chip go together.
class SimpleLockBlock final : public IBlock, public IDestroyable, public INeedToBeSetup, public IDestroyByInsideChip {
public:
    void OnKill() override;
    Names GetSoundNames() const override;
    bool CanItContainChip() const override { return true; }
    int destroyReward() const override { return 1; }
    int Hit(const HitContextPtr& hit) override;
    Routine Destroying() override;

private:
    /// The chip that stood under the lock when it broke. A bomb born there since is not the lock's to take.
    Ref<IChip> held;
};
