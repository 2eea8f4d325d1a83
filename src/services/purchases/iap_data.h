#pragma once

#include <optional>

#include "core/item_id.h"
#include "services/purchases/product_id.h"
#include "services/purchases/store_service.h"

class FieldList;

/// The product catalogue, `data/settings/IAPData.xml`: what each product is called in the store and what it grants.
struct IAPData {
    struct Product {
        struct Reward {
            void Fields(FieldList& fields);

            std::string name;  ///< See `ConvertItemIDWithName`.
            int count = 0;
        };

        void Fields(FieldList& fields);

        std::string id;  ///< The name of a `ProductID`.
        ProductType type = ProductType::Consumable;
        std::string storeId;
        std::vector<Reward> rewardList;
    };

    static constexpr const char* fileName = "IAPData";
    static const IAPData& Current();
    void Fields(FieldList& fields);

    /// Null when there is none.
    const Product* GetProduct(std::string_view name) const;
    const Product* GetProduct(ProductID productID) const;

    /// The item of a reward's name; a reward with any other name is never granted.
    static std::optional<ItemID> ConvertItemIDWithName(std::string_view name);

    /// An item's name in analytics, which is not always its name as a reward. Empty for most items.
    static std::string ConvertNameWithItemID(ItemID itemID);

    static bool AvailableStarterBundle();
    static void RecordStarterBundlePurchased();

    static bool IsEventOffer(ProductID productID);
    /// Notes the current year.
    static void RecordEventOfferPruchased(ProductID productID);
    static bool HasPurchasedEventOfferOnCurrent(ProductID productID);

    std::vector<Product> productList;
};
