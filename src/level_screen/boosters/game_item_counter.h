#pragma once

#include "core/item_id.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class ClipPlayer;
class Label;

/// The number on an in-level booster's button. It bumps when the number changes, and tells the button.
class GameItemCounter final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh();
    /// Waits for the player's facade, then shows the amount; a change plays "BoosterCountChange" and raises
    /// `Player::OnBoosterChangedEvent`.
    Routine UpdateAmount() const;

    ItemID itemID = ItemID::glove;
    Ref<Label> counterText;
    Ref<ClipPlayer> animator;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
