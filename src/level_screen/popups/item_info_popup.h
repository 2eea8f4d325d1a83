#pragma once

#include "core/item_id.h"
#include "engine/base/per_run.h"
#include "shell/pages/popup.h"

class Image;
class Label;

/// What a booster does and where more are won, for a booster that no card of the shop sells: its button opens this
/// when none is left, where the others open the shop on the card that sells them.
class ItemInfoPopup final : public BasePopup {
public:
    static constexpr const char* panelName = "ItemInfo";

    /// The shop on the card that sells the item, or this popup when none does.
    static void OfferMore(ItemID item);
    static void Open(ItemID item);

    void Fields(FieldList& fields) override;
    Routine Hide() override;

    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> text;
    Ref<Label> where;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static inline PerRun<ItemID> shown;
};
