#pragma once

#include "core/item_id.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class ClipPlayer;
class Label;

/// How many of one item the player holds, on any screen. Whoever changes the inventory calls `RefreshAll`.
class ItemCounter final : public Component {
public:
    /// The inventory has changed.
    static inline PerRun<Event<>> refresh;
    static void RefreshAll() { refresh->Invoke(); }

    void Fields(FieldList& fields) override;

    /// "0" while no profile is loaded.
    void Refresh();

    Ref<Label> label;
    ItemID itemID = ItemID::coin;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

/// The number on an in-level booster's button. It bumps when the number changes, and tells the button.
class GameItemCounter final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh();
    /// Waits for the player's facade, then shows the amount; a change plays "BoosterCountChange" and raises
    /// `Player::OnBoosterChangedEvent`.
    Routine UpdateAmount();

    ItemID itemID = ItemID::glove;
    Ref<Label> counterText;
    Ref<ClipPlayer> animator;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
