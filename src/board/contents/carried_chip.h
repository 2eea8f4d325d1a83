#pragma once

#include "board/contents/chip.h"

/// A chip that the player brings down to an exit, where it leaves the board; it shrugs off every hit elsewhere. On an
/// exit it goes as soon as it lands, or when anything elsewhere on the board is about to be destroyed.
class CarriedChip : public IChip, public IDestroyable {
public:
    void Initialize() override;
    int Hit(const HitContextPtr& hit) override;
    int destroyReward() const override { return 1; }

    bool IsOnExit() const;

protected:
    void OnLand() override;

private:
    void OnChipPrepareToDestroyed(ISlotContent& content);
};

/// How much a hit on that cell would bring a carried chip of that kind towards the exit: more the nearer it waits
/// upstream, or straight above it, the more rows a hit there lets it fall. 0 when none waits there, or when a
/// blocker that never goes stands in the way.
int ExitDistanceValue(const Slot& cell, const std::function<bool(const IChip&)>& isKind);
