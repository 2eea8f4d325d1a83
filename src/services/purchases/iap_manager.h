#pragma once

#include "core/singletons.h"
#include "engine/base/ordered_map.h"
#include "services/purchases/iap_data.h"

/// Starts purchases in the store and announces those that went through. Granting them is up to the listeners.
class IAPManager final : public SingletonComponent<IAPManager>, public IStoreListener {
public:
    void Initialize();

    /// Before the store is ready this only starts it again, and the player must ask anew. A product that is not on
    /// sale is ignored, and so is a second request in one frame: several listeners may answer the same tap.
    void OnPurchaseClicked(ProductID productID);

    /// Null while the store is not ready, and for a product that it does not list.
    const ProductMetadata* GetProductMetadata(ProductID productID) const;

    const IAPData& Data() const { return IAPData::Current(); }

    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const std::string& storeId) override;
    void OnPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason) override;
    void OnInitialized() override;

    static inline PerRun<bool> Initialized;
    static inline PerRun<Event<ProductID>> OnPurchasedProductEvent;
    static inline PerRun<Event<>> onPurchasFailedEvent;

protected:
    void OnCreate() override;
    void OnStart() override { Initialize(); }

private:
    const StoreProduct* InStore(ProductID productID) const;
    std::optional<ProductID> ProductOf(const std::string& storeId) const;

    Pin<StoreService> controller;
    OrderedMap<ProductID, std::int64_t> lastRequestFrame;
};
