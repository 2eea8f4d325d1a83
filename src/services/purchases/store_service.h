#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { UserCancelled, PaymentDeclined };

/// A purchase that is left pending is reported again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

constexpr std::string_view EnumNames(ProductType) {
    return "Consumable NonConsumable Subscription";
}

constexpr std::string_view EnumNames(InitializationFailureReason) {
    return "PurchasingUnavailable NoProductsAvailable";
}

constexpr std::string_view EnumNames(PurchaseFailureReason) {
    return "UserCancelled PaymentDeclined";
}

/// A product as the store presents it, in the player's language and currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0;
};

struct StoreProduct {
    std::string storeId;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool availableToPurchase = false;
};

class IStoreListener {
public:
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const std::string& storeId) = 0;
    virtual void OnPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    ~IStoreListener() = default;
};

/// All that the game needs of a platform's store. Every answer reaches the listener in a later frame.
class StoreService : public Object {
public:
    /// Only the `storeId` and the `type` of the products are read.
    virtual void Initialize(Ref<IStoreListener> listener, std::vector<StoreProduct> wanted) = 0;

    /// Those of the wanted products that the store lists.
    virtual const std::vector<StoreProduct>& Products() const = 0;

    virtual void InitiatePurchase(const std::string& storeId) = 0;

    /// Null when the store does not list it.
    const StoreProduct* WithID(const std::string& storeId) const {
        for (const StoreProduct& product : Products())
            if (product.storeId == storeId) return &product;
        return nullptr;
    }
};
