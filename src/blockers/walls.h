#pragma once

#include <map>

#include "board/contents/slot_content.h"
#include "board/level/level_extension.h"

/// Fences on some sides of a cell, which chips neither fall nor slide through. Only bomb blasts take them down.
class Barrier final : public ISlotModifier, public INeedToBeSetup, public IDestroyable {
public:
    bool operator[](Side side) const;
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
    /// Lets chips through where fences have just fallen.
    void OpenSides(const std::vector<Side>& fallen);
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

/// Cuts the links across every fence once the board is built, so that chips stop at them.
class BarrierExtension final : public ILevelExtension {
public:
    void Setup(LevelExtensionInfo& info) override;

    /// Cuts `slot`'s link towards `side` when the fence of the cell at `coord` stands on that side.
    static void IsContainBarrier(int2 coord, Slot& slot, Side side);
    /// Cuts it when the neighbour's fence faces the cell at `coord`.
    static void IsContainBarrierWithNear(int2 coord, Slot& slot, Side side);
};
