#pragma once

#include "core/item_id.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class Label;

/// How many of one item the player holds, on any screen. Whoever changes the inventory calls `RefreshAll`.
class ItemCounter final : public Component {
public:
    /// The inventory has changed.
    static inline PerRun<Event<>> refresh;
    static void RefreshAll() { refresh->Invoke(); }
    /// Coins granted and stored that are still on their way to the counters (flying, or on a wheel that turns):
    /// these show them once they arrive. Held by `CoinsOnTheirWay`.
    static inline PerRun<int> coinsInFlight;
    /// What the counters show of an item: the stored count, less the coins still on their way.
    static int Shown(ItemID item);

    void Fields(FieldList& fields) override;

    /// "0" while no profile is loaded.
    void Refresh() const;

    Ref<Label> label;
    ItemID itemID = ItemID::coin;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

/// Coins stored already that the counters are not to show yet: a burst that flies them, a wheel that has still to
/// stop on them. They show as it arrives, or as it is cut short (by the page going, say), whichever comes first.
class CoinsOnTheirWay {
public:
    explicit CoinsOnTheirWay(int coins);
    CoinsOnTheirWay(const CoinsOnTheirWay&) = delete;
    CoinsOnTheirWay& operator=(const CoinsOnTheirWay&) = delete;
    ~CoinsOnTheirWay() { Release(); }

    /// The counters show them from now on.
    void Arrived();

private:
    void Release();

    int coins;
};
