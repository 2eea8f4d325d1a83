/*
 * Fills a shop card with the store's texts and passes its taps on as an event that carries the
 * product's id, without starting a purchase itself.
 */
#include "services/purchases/shop_item.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/purchases/iap_manager.h"

void ShopItem::Fields(FieldList& fields) {
    fields("productID", productID)("priceText", priceText)("titleText", titleText);
    fields("descriptionText", descriptionText);
}

void ShopItem::OnCreate() {
    // The search includes inactive objects, so a button that is hidden while the card is created
    // still gets its handler.
    if (const auto button = Owner().GetComponentInChildren<Button>(Search::WithInactive))
        button->onClick.Add(*this, &ShopItem::BtnClicked);
}

void ShopItem::BtnClicked() const {
    OnItemPurchaseBeganEvent->Invoke(productID);
}

void ShopItem::InitialLocalizationContent() const {
    const ProductMetadata* metadata =
        IAPManager::Instance ? IAPManager::Instance->GetProductMetadata(productID) : nullptr;
    if (!metadata) return;
    if (priceText) {
        priceText->text = metadata->localizedPriceString;
        // Keeps the price on one line, however long its text.
        priceText->style.wrap = false;
    }
    if (titleText) titleText->text = metadata->localizedTitle;
    if (descriptionText) descriptionText->text = metadata->localizedDescription;
}
