#pragma once

#include <optional>
#include <vector>

#include "core/item_id.h"
#include "engine/animation/clip_player.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "shell/pages/popup.h"

class CanvasGroup;
class Image;
class Label;

/// The first visit of a level that brings a new in-level booster: it shows what the booster does, and a claim hands a
/// few of it to the level screen. The level waits while it `Playing`.
class UnlockSpecialBooster final : public BasePopup {
public:
    /// A booster that the popup can introduce, and how many the player gets.
    struct Booster {
        void Fields(FieldList& fields);

        ItemID itemID = ItemID::glove;
        Picture sprite;
        int count = 0;
    };

    /// From the opening of the popup until it has gone.
    static inline PerRun<bool> Playing;

    /// The booster that a level introduces, if any.
    static std::optional<ItemID> UnlockedOn(int level);
    /// On a level that introduces a booster, until it has been played once.
    static bool CanUnlockOnLevel(int level);

    void Fields(FieldList& fields) override;

    Routine Show() override;
    Routine Hide() override;
    void Initialize();
    void OnClaimClicked();

    Ref<CanvasGroup> group;
    std::vector<Booster> boosters;
    Ref<Label> descriptionText;
    Ref<Image> iconImage;
    Ref<Label> countText;  ///< how many the claim gives
    ItemID unlock = ItemID::glove;

private:
    void OnCreate() override;
    void OnDisable() override;
    const Booster* Row() const;

    bool claimed = false;  // one claim for each showing
    bool hiding = false;
};

/// Sends its object along its curve when a clip marks "OnMovementStarted", for the flights of claimed rewards.
class BoosterClaimEffect final : public Component, public IClipListener {
public:
    void OnClipEvent(const ClipEvent& event) override;
    void OnMovementStarted();
};
