#pragma once

#include <map>

#include "board/contents/slot_content.h"
#include "board/extensions/walls.h"

/// Fences on some sides of a cell, which chips neither fall nor slide through. Only bomb blasts take them down.
class Barrier final : public ISlotModifier, public INeedToBeSetup, public IDestroyable, public IBarrier {
public:
    bool operator[](Side side) const;
    bool HasWall(Side side) const override { return (*this)[side]; }
    void SetSide(Side side, bool value);

    int Hit(const HitContextPtr& hit) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    Routine Destroying() override { co_return; }

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// Shows the fences that stand. Between two cells the upper or the right one draws it.
    void UpdateBarriers();

    std::map<Side, bool> directions;

private:
    /// Lets chips through where fences have just fallen; the links that other walls cut stay cut.
    void CalculateFallingSlots(const std::vector<Side>& fallen);
};

/// An arrow on the board's edge. When the gem on it is struck, the board grows a cell that way and the arrow moves
/// on to it.
class ExtendableModifier final : public ISlotModifier, public INeedToBeSetup, public IDestroyable {
public:
    Side MoveDirection() const { return moveDirection; }
    void SetMoveDirection(Side side);

    int Hit(const HitContextPtr& hit) override;
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    Routine Destroying() override { co_return; }

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// Points the arrow, and takes it away where the board already goes on.
    void UpdateDirection();
    /// The board's own floor and frame, over all of its cells.
    static void RebuildSlotRenderer();

private:
    void Grow(int2 target);

    Side moveDirection = Side::Right;
};
