/*
 * Turns catalogue products into store purchases, and the store's answers into game events.
 * `Initialize` hands the store the catalogue; the answer in `OnInitialized` or
 * `OnInitializeFailed` sets the shared `Initialized` flag, which the lookups and
 * `OnPurchaseClicked` check before they ask the store for anything. A bought store id comes back
 * through `ProcessPurchase`, which maps it to a `ProductID` and raises the event whose listeners
 * grant it.
 */
#include "services/purchases/iap_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "services/purchases/local_store.h"

namespace {
constexpr std::string_view platformName = "Desktop";
}

void IAPManager::OnCreate() {
    controller = MakeLocalStore();
}

void IAPManager::Initialize() {
    std::vector<StoreProduct> wanted;
    for (const IAPData::Product& product : Data().productList) wanted.push_back({product.storeId, product.type});
    controller->Initialize(this, std::move(wanted));
}

void IAPManager::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    Initialized = true;
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", platformName);
    for (const StoreProduct& product : controller->Products()) {
        Log::Info("{}", product.metadata.localizedTitle);
        Log::Info("{}", product.metadata.localizedDescription);
        Log::Info("{}", product.metadata.localizedPrice);
    }
}

// With the flag cleared, the next tap on a product starts the store again through
// `OnPurchaseClicked`.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Warning("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
    Initialized = false;
}

// The pointer leads into the store's own list, which a restart of the store rebuilds, so it must
// not be kept.
const StoreProduct* IAPManager::InStore(ProductID productID) const {
    const IAPData::Product* product = Data().GetProduct(productID);
    return product && *Initialized ? controller->WithID(product->storeId) : nullptr;
}

const ProductMetadata* IAPManager::GetProductMetadata(ProductID productID) const {
    const StoreProduct* product = InStore(productID);
    return product ? &product->metadata : nullptr;
}

void IAPManager::OnPurchaseClicked(ProductID productID) {
    if (!*Initialized) {
        Initialize();
        return;
    }
    const StoreProduct* product = InStore(productID);
    if (!product || !product->availableToPurchase) return;

    // Requests are remembered per product: a second one for Coins1 in frame 120 is dropped, but
    // one for Coins2 in that frame, or for Coins1 in frame 121, goes on.
    if (const std::int64_t* frame = lastRequestFrame.find(productID); frame && *frame == Time::Frame()) return;
    lastRequestFrame[productID] = Time::Frame();
    controller->InitiatePurchase(product->storeId);
}

std::optional<ProductID> IAPManager::ProductOf(const std::string& storeId) const {
    const auto& products = Data().productList;
    const auto found = std::ranges::find(products, storeId, &IAPData::Product::storeId);
    // The id is checked against the enum's names first, so a catalogue entry with an unknown id
    // gives no product and never reaches `ParseEnum`.
    if (found == products.end() || std::ranges::count(Words(EnumNames(ProductID{})), found->id) == 0)
        return std::nullopt;
    return ParseEnum<ProductID>(found->id);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const std::string& storeId) {
    const std::optional<ProductID> product = ProductOf(storeId);
    if (!product) {
        Log::Warning("The purchase of '{}' stays pending: the catalogue does not know it", storeId);
        return PurchaseProcessingResult::Pending;
    }
    // Here, since a purchase may be reported when neither the shop nor the offer is on screen.
    if (product == ProductID::StarterBundle) IAPData::RecordStarterBundlePurchased();
    // Listeners must grant within this call: once `Complete` is returned, the store forgets the
    // purchase.
    OnPurchasedProductEvent->Invoke(*product);
    return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", storeId, EnumName(reason));
    onPurchasFailedEvent->Invoke();
}
