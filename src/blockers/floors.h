#pragma once

#include "blockers/blocker_kit.h"
#include "board/contents/layered.h"

/// Glass under the chip, cracked by hits that land while a gem or a bomb stands on it.
class Glass final : public Layered<ISlotModifier>, public IDestroyable, public IGoalExclusive {
public:
    Names GetSoundNames() const override { return {"LayerDown3", "LayerDown2", "LayerDown1"}; }
    int Hit(const HitContextPtr& hit) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
};

/// Dirt under the chip, worn by hits that reach the chip through no thicker cover.
class Dirt final : public Layered<ISlotModifier>, public IDestroyable {
public:
    int destroyLayerReward() const override { return 0; }
    int Hit(const HitContextPtr& hit) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;
};

/// A tile to paint: by any blast, or by a match that a bomb or a painted tile joins. Layer 2 is bare, 1 painted.
class Tile final : public Layered<ISlotModifier>, public IGoalExclusive {
public:
    int Hit(const HitContextPtr& hit) override;
    void LayerDown(const HitContextPtr& hit);
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
    bool IsPainted() const { return layer == 1; }
};

namespace Blockers {
/// A gem or a bomb: what glass and tiles answer to.
bool StandsOnFloor(const Slot& cell);
}  // namespace Blockers
