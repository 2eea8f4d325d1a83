#pragma once

#include "blockers/blocker_kit.h"
#include "board/contents/layered.h"
#include "board/meshes/shared_cell_mesh.h"

/// A golden cup of up to three layers that matches beside it and hits of its cell break.
class GoldCup final : public Layered<IBlock>, public IDestroyable {
public:
    void Initialize() override;
    Names GetSoundNames() const override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;
};

/// A cloud over the cell's chip that any hit or neighbouring match blows away. A line bomb's line ends in it.
class Fog final : public IBlock,
                  public IDestroyable,
                  public INeedToBeSetup,
                  public ICannotSwap,
                  public ICannotMatch,
                  public IAllowInterceptCrossBomb {
public:
    void Initialize() override;
    bool CanItContainChip() const override { return true; }
    Routine Destroying() override { co_return; }
};

/// A torch that a match beside it lights for good; goals count the lighting. Layer 2 is unlit, 1 is lit.
class Torch final : public Layered<IBlock>, public IGoalExclusive, public ISpendable {
public:
    void Initialize() override;
    Names GetSoundNames() const override { return {"Hit"}; }
    Names GetAnimationNames() const override { return {"Awake", "Hit"}; }
    int GetLayerCount() const override { return 2; }
    /// Only an unlit torch takes a hit.
    int Hit(const HitContextPtr& hit) override { return IsLit() ? 0 : Layered::Hit(hit); }
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    bool IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const override;
    bool IsLit() const { return layer <= 1; }
    bool IsSpent() const override { return IsLit(); }

private:
    void ShowLayer() override;
    bool initialized = false;
};

/// A shell that opens and closes after every move with a match, and can only be broken while open. Layer 1 is
/// open, 2 closed.
class PearShell final : public Layered<IBlock>, public IDestroyable {
public:
    void Initialize() override;
    int GetLayerCount() const override { return 2; }
    int destroyLayerReward() const override { return 0; }
    int Hit(const HitContextPtr& hit) override;
    Routine Destroying() override { co_return; }
    bool IsOpen() const { return layer == 1; }

private:
    void OnSwapSucceed() { waitToChange = true; }
    void OnStartWaitingNextMove();

    /// All shells flip together: one of them is heard.
    inline static SoundGate flipSound{1};
    bool waitToChange = false;
};

/// A bag that never breaks: every hit that it takes is one for the goals.
class BagAndKey final : public IBlock, public INeedToBeSetup, public IKeyBag {
public:
    void Initialize() override;
    Names GetSoundNames() const override { return {"Hit", "Destroying"}; }
    Names GetAnimationNames() const override { return {"Hit", "Complete"}; }
    int Hit(const HitContextPtr& hit) override;
};

/// A wall block that nothing breaks. All of them are drawn as one framed mesh.
class UndeadBlocker final : public IBlock, public INeedToBeSetup, public IWall {
public:
    void Fields(FieldList& fields) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;

    Ref<SlotRenderer> slotRenderer;  ///< template

private:
    inline static SharedCellMesh renderer;
};

/// Where a walking heart ends its way. It takes nothing from any hit.
class HeartHolder final : public IBlock {};
