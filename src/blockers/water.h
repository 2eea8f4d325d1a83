#pragma once

#include "board/contents/slot_content.h"
#include "board/meshes/shared_cell_mesh.h"
#include "board/reaction.h"

class IEffect;

/// Deep water: whatever chip stands on it after a move sinks, unscored.
class Water final : public ISlotModifier, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    Names GetAnimationNames() const override { return {"Drop"}; }
    Names GetSoundNames() const override { return {"Drop"}; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    /// Ripples and drops its chip's splash; the reaction sinks the chip.
    Ref<IEffect> Splash();

    static bool IsTagVisible(const SlotSettings& cell);

    Ref<SlotRenderer> slotRenderer;  ///< template
    Ref<IEffect> waveEffect;         ///< template; may be absent
    inline static SharedCellMesh renderer;
};

/// A river cell flows into its neighbour. Once every cell of a loop carries a chip, they all swim one cell on, each on
/// its boat.
class River final : public ISlotModifier, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override { return {"Splash"}; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// The river that it flows into now; none while either cell is blocked.
    Ref<River> GetTarget();
    /// Takes the chip and the boat off the cell for a swim.
    void GetReady();
    /// Puts the chip and the boat that far on their way, 0 to 1; at 1 the boat belongs to the next river.
    void Swim(float time);
    void PlaySplash() { PlaySound("Splash"); }

    static bool IsTagVisible(const SlotSettings& cell);

    Side moveDirection = Side::Right;
    Ref<SlotRenderer> slotRenderer;  ///< template
    Ref<SceneObject> boat;           ///< the one that lies here now
    Ref<SceneObject> flow;           ///< the ripple that shows the way

    inline static SharedCellMesh renderer;

private:
    void ShowFlow() const;

    Ref<River> target;
    Ref<IChip> chip;
    Ref<SceneObject> zboat;
};

/// Sinks the chips on water, before every other reaction.
class WaterReaction final : public Reaction {
public:
    int GetPriority() const override { return -50; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};

/// Turns the rivers' full loops one cell on.
class RiverReaction final : public Reaction {
public:
    int GetPriority() const override { return 0; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;

    /// The rivers that move now: the loops in which every cell carries a chip, with what runs into them.
    static std::vector<Ref<River>> FindMovingSet();
};
