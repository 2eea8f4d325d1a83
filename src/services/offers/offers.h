#pragma once

#include <string>

#include "services/purchases/product_id.h"
#include "shell/pages/popup.h"

class Image;
class ShopItem;

/// The map's button for the starter bundle: it opens the bundle's preview, and goes once the bundle is bought.
class StarterIAPButton final : public Component {
public:
    static constexpr const char* previewPanel = "StarterBundlePreview";

    void OnClicked();
    void OnPurchased(ProductID productID);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The map's button for one seasonal offer: it shows only in its month, until the offer is bought.
class EventIAPButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    void OnClicked() const;
    void OnPurchased(ProductID productID);

    std::string eventName;  ///< The offer's product, which also names its preview panel.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Buys the end of adverts, and goes once they are off.
class RemoveAdButton final : public Component {
public:
    void OnClicked();
    void OnRemoveAdsPurchased();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Routine HideWhenAdvertsAreOff();
};

/// The preview of one offer, with its card. It closes as soon as a purchase ends, either way.
class BundlePreview final : public BasePopup {
public:
    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;

    bool Playing() const { return playing; }

    void TryPurchase(ProductID productID);
    void OnPurchased(ProductID productID);
    void OnPurchaseFailed();

    Ref<ShopItem> target;
    /// When set, it opens over a blurred picture of the screen, as the other popups of the map do.
    Ref<Image> blurBackground;
    std::string show;

protected:
    void OnStart() override;
    /// A popup put away by a page change stops listening too, so that a card elsewhere does not buy through it.
    void OnDisable() override;

private:
    Routine FillCard() const;
    void Unsubscribe();

    bool playing = false;
};
