#pragma once

#include <optional>

#include "core/item_id.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "services/purchases/product_id.h"

class Image;
class Label;
class ShopItem;

/// The picture of each item that a card may hold.
Picture ItemPicture(ItemID item);

/// What a shop card holds, written on its face from the catalogue: the coins of a pack, a bundle's coins and boosters,
/// or, for a booster pack, how many the player already has. A card whose goods the player owns for good shows them as
/// owned, with nothing to buy.
class ShopCardContents final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Shows the goods again as they stand.
    void Refresh();

    /// Flies `count` of the pack's items from the goods to the count, which rises as each lands: they are already in
    /// the inventory.
    void Arrive(int count);

    /// The item that this card's booster pack sells, if it sells one.
    std::optional<ItemID> PackItem() const;

    Ref<SceneObject> coins;
    Ref<Label> coinsLabel;
    Ref<SceneObject> items;
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> owned;
    Ref<Label> ownedLabel;
    Ref<SceneObject> ownedIcon;
    Ref<SceneObject> buy;
    Ref<SceneObject> ownedMark;
    Ref<SceneObject> goods;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Fill();
    void ShowOwned() const;
    Routine Flight(int count);
    void Land(const Ref<SceneObject>& flyer);

    Ref<ShopItem> card;
    int inFlight = 0;  // bought, and still on their way to the count
};
