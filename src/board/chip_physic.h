#pragma once

#include <string>
#include <vector>

#include "board/contents/capabilities.h"
#include "board/slot_map.h"
#include "core/grid/side.h"
#include "engine/base/ordered_map.h"
#include "rules/playing_mode.h"

/// A falling rule: says where a cell's chip goes next. Every session shares the same instances.
class IChipPhysic : public Object {
public:
    static const OrderedMap<std::string, Pin<IChipPhysic>>& physics();
    static Ref<IChipPhysic> defaultPhysic();
    /// The rule of that name, else the default one.
    static Ref<IChipPhysic> Named(const std::string& name);
    /// "Straight", "Realistic".
    static std::string GetName(const IChipPhysic& physic);

    static bool IsAvailableForFalling(const Ref<Slot>& slot);

    /// Once for each board that is built.
    virtual void Initialize() {}
    /// Absent when the chip stays.
    virtual Ref<Slot> GetFallingSlot(const Slot& current) = 0;
};

/// Chips move only along their cells' falling sides.
class StraightChipPhysic final : public IChipPhysic, public IDefault {
public:
    Ref<Slot> GetFallingSlot(const Slot& current) override;
};

/// Chips also slide diagonally, into cells that would otherwise stay empty.
class RealisticChipPhysic final : public IChipPhysic {
public:
    void Initialize() override;
    Ref<Slot> GetFallingSlot(const Slot& current) override;

private:
    void OnStartFalling(PlayingMode mode);
    Ref<Slot> CheckTarget(const Slot& current, bool locked, Side side, int offset) const;

    SlotMap straightSlots;  // those that generators fill by straight falls
    // The search for them, from the generators down.
    std::vector<Ref<Slot>> closed;
    std::vector<Ref<Slot>> opened;
};
