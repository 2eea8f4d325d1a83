#pragma once

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "services/purchases/product_id.h"

class Label;

/// A card that sells one product. A tap only announces that the player wants it: the screen that shows the card
/// decides what follows. Cards of other kinds derive from it and set themselves up otherwise.
class ShopItem : public Component {
public:
    using ProductID = ::ProductID;

    void Fields(FieldList& fields) override;

    void BtnClicked() const;

    /// The store's price, title and description, once the store is ready; until then the card's own texts.
    void InitialLocalizationContent() const;

    ProductID ID() const { return productID; }

    ProductID productID = ProductID::StarterBundle;
    Ref<Label> priceText;
    Ref<Label> titleText;
    Ref<Label> descriptionText;

    static inline PerRun<Event<ProductID>> OnItemPurchaseBeganEvent;

protected:
    /// Taps on the first button below the card buy it.
    void OnCreate() override;
};
