#pragma once

#include "rules/goals/collection_goal.h"

/// Collect the bottles off the crates, or clear the board of them. Each bottle counts as it is taken, and flies to the
/// counter from where it stood.
class LargeWoodAndBottleGoal final : public CollectionGoal {
public:
    /// A crate is always worth a hit, since every hit takes a bottle.
    int GetAssess(Slot& slot) override;

protected:
    void AdjustFlight(CollectionFlight& flight, ISlotContent& content) override;
    /// The bottles that a crate still carries.
    int LeftIn(const ISlotContent& content) const override;
};

/// Collect the potions off the racks, or clear the board of them. Each potion flies to the counter in its colour.
class LargeWoodAndColorBottleGoal final : public CollectionGoal {
public:
    int GetAssess(Slot& slot) override;

protected:
    void AdjustFlight(CollectionFlight& flight, ISlotContent& content) override;
    /// The potions that a rack still carries.
    int LeftIn(const ISlotContent& content) const override;
};
