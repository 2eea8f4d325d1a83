#pragma once

#include "board/contents/layered.h"
#include "engine/base/per_run.h"

class NodeEffect;

/// A cage of two by two cells with a monkey inside: its key, then its bars, then the last of them go, one to each
/// match or blast that reaches it, and the freed monkey leaps to the top of the board.
class MonkeyInCage final : public Layered<IBigBlock>, public IDestroyable, public IMonkeyCage {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetSoundNames() const override;

    /// A level always sets it out whole; only a saved game says otherwise.
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    /// Takes one layer for each match or blast that reaches it. A hit without a context is taken for the last one
    /// when that had none either, so a cage that nothing has struck yet stands it whole.
    int Hit(const HitContextPtr& hit) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;

    Ref<IEffect> keyEffect;  ///< Templates, each played where the cage stands.
    Ref<IEffect> cageEffect;
    Ref<SceneObject> emitMonkeyEffect;  ///< A template that carries an `EmitMonkeyEffect`.

protected:
    LayerFieldNames LayerFields() const override { return {.sprites = "cageSprites"}; }

private:
    void Break(const Ref<IEffect>& effect, std::string_view soundName);
};

/// The leap of a freed monkey: it claims a cell of the top row, flies there, and takes the place of the gem in it.
/// While the top row holds no gem that it could take, it waits for one.
class EmitMonkeyEffect final : public Component {
public:
    /// Cells that leaps on their way have claimed.
    static PerRun<std::vector<Ref<Slot>>> stackTargets;

    void Fields(FieldList& fields) override;

    void Play();
    /// Absent while no cell is free.
    Ref<Slot> FindTarget() const;
    void SetTarget(const Ref<Slot>& cell);

    Ref<IChip> template_;        ///< Without one, the registry's "Monkey".
    Ref<NodeEffect> nodeEffect;  ///< A template: the leap.
    Ref<Slot> target;

private:
    Routine Leap();
    void GenerateChip();
    void OnDestroy() override;
};
