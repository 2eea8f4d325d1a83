/*
 * Answers a wish for more of an item: the shop opens at the card that sells it, or, when no card
 * does, a panel describes the item. The item travels to the panel through the shared `shown`,
 * which `OnEnable` reads to fill in the picture and the three texts.
 */
#include "level_screen/popups/item_info_popup.h"

#include <string>

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rules/session/session_info.h"
#include "services/shop/shop.h"
#include "services/shop/shop_card.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/ui_assistant.h"

void ItemInfoPopup::OfferMore(ItemID item) {
    if (const auto seller = Shop::SellerOf(item)) {
        Shop::OpenAt(*seller);
        Shop::Show();
        return;
    }
    Open(item);
}

// `shown` must be set before the panel is made visible, because `OnEnable` takes the item from
// there.
void ItemInfoPopup::Open(ItemID item) {
    *shown = item;
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(panelName, true);
}

void ItemInfoPopup::Fields(FieldList& fields) {
    BasePopup::Fields(fields);
    fields("icon", icon)("title", title)("text", text)("where", where);
}

void ItemInfoPopup::OnCreate() {
    BindButton(*this, "Ok", &ItemInfoPopup::BtnCloseClicked);
}

void ItemInfoPopup::OnEnable() {
    const std::string name(ItemName(*shown));
    if (icon) icon->picture = ItemPicture(*shown);
    if (title) title->text = Phrase("booster/item/" + name + "/title");
    if (text) text->text = Phrase("booster/item/" + name + "/description");
    if (where) where->text = Phrase("booster/item/" + name + "/where");
    // The player reads it instead of playing: a time limit waits.
    SessionInfo::HoldClocks(this, true);
    BasePopup::OnEnable();
}

// Releases the clocks under the same `this` that held them in `OnEnable`; the two calls must stay
// paired.
void ItemInfoPopup::OnDisable() {
    SessionInfo::HoldClocks(this, false);
    BasePopup::OnDisable();
}

Routine ItemInfoPopup::Hide() {
    HidePanel();
    co_return;
}
