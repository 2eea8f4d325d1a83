#pragma once

#include "board/contents/slot_content.h"

/// Carries each chip that comes to rest in its cell to another cell of the board at once, from where the chip falls
/// on. The level gives the other cell as the parameter "target"; without one on the board the teleport goes away.
class Teleport final : public ISlotModifier, public INeedToBeSetup {
public:
    /// The level editor tags the cells that hold one.
    static bool IsTagVisible(const SlotSettings& record);

    void Fields(FieldList& fields) override;
    Names GetSoundNames() const override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    /// Moves the chip there, if it is alive, not being destroyed, and the cell can take it.
    void TeleportChip(const Ref<IChip>& chip, const Ref<Slot>& destination);

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    Ref<SceneObject> enter;  ///< stays in the teleport's cell
    Ref<SceneObject> exit;   ///< shown on the target cell
    Ref<Slot> target;
    int2 target_postion;
    float lastTime = -10;  ///< game time of the last look at the chip
    float delay = 0.15f;   ///< seconds between two looks

protected:
    void OnUpdate() override;

private:
    void RemoveItself();
};
