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
    /// Coins granted and stored that are still flying to the counters: these show them once they land.
    static inline PerRun<int> coinsInFlight;

    void Fields(FieldList& fields) override;

    /// "0" while no profile is loaded.
    void Refresh() const;

    Ref<Label> label;
    ItemID itemID = ItemID::coin;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};
