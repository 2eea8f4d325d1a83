#pragma once

#include "board/contents/layered.h"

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

class Text;

/// A numbered lock of one colour over a chip, for the chain rule: a chain of its colour through its cell takes a layer
/// for each plain gem in it. The number shows the layers left.
class LockBlock final : public Layered<IBlock>, public IColored, public IDestroyable, public IBeyondColorBomb {
public:
    static constexpr int scorePerLayer = 20;

    void Fields(FieldList& fields) override;
    void OnKill() override;
    void OnUpdate() override;
    Names GetSoundNames() const override;

    bool CanItContainChip() const override { return true; }
    int GetLayerCount() const override { return 99; }
    int destroyReward() const override { return 1; }

    void OnPress() override;
    void OnUnpress() override;
    /// The chain under the finger changed: the number shows what would be left of the lock if it were let go now.
    void OnStackCountChanged();
    /// The chain let go of these cells, this one among them: the lock owes a layer for each plain gem.
    void OnReleaseStack(const std::vector<Ref<Slot>>& released);
    int Hit(const HitContextPtr& hit) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    void SetCounterValue(int value) const;

    Ref<Text> counter;
    int stack = 0;
    bool pressed = false;
    int damage = 0;

private:
    void ShowLayer() override { SetCounterValue(layer); }
};
