/*
 * Plays the part of a platform store with the listings from the settings, a few routines and a
 * list of undelivered purchases in the preferences. `Starting` waits, builds `products` from the
 * listings, reports to the listener and then hands over what an earlier run left pending.
 * `Purchasing` asks the player, notes a paid purchase as pending and only then reports it. Both
 * end in `Deliver`, which strikes an id off the list once the listener calls the purchase
 * complete.
 */
#include "services/purchases/local_store.h"

#include <algorithm>

#include "core/utils/text.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/service_settings.h"
#include "services/system_sheet.h"

namespace {

constexpr std::string_view pendingKey = "store.pending";

const LocalStoreSettings& Settings() {
    return ServiceSettings<LocalStoreSettings>();
}

// The ids are joined by commas: "a,b,a" stands for three purchases, two of them of "a". A store id
// must therefore contain no comma.
std::vector<std::string> ReadPending() {
    const std::string stored = Prefs::GetString(pendingKey);
    const auto ids = Split(stored, ",");
    return {ids.begin(), ids.end()};
}

void WritePending(const std::vector<std::string>& storeIds) {
    Prefs::SetString(pendingKey, Utils::Join(storeIds, ","));
    Prefs::Flush();
}

class LocalStore final : public StoreService {
public:
    void Initialize(Ref<IStoreListener> storeListener, std::vector<StoreProduct> wanted) override {
        listener = std::move(storeListener);
        // A call during a start replaces the listener but drops its own product list: the running
        // start goes on with the one it was given.
        if (!starting.IsRunning()) starting = StartTask(Starting(std::move(wanted)));
    }

    const std::vector<StoreProduct>& Products() const override { return products; }
    void InitiatePurchase(const std::string& storeId) override { StartTask(Purchasing(storeId)); }

private:
    Routine Starting(std::vector<StoreProduct> wanted) {
        co_await RealSeconds(Settings().conditions.delay);
        if (!listener) co_return;

        products.clear();
        if (Settings().conditions.IsWorking())
            for (const StoreProduct& product : wanted) List(product);

        if (products.empty()) {
            using enum InitializationFailureReason;
            // An empty list has several causes. A failing store reports `PurchasingUnavailable`;
            // any other state, or wanted products without a listing, gives `NoProductsAvailable`.
            const bool isBroken = Settings().conditions.state == ProviderConditions::State::Failing;
            listener->OnInitializeFailed(isBroken ? PurchasingUnavailable : NoProductsAvailable);
            co_return;
        }
        listener->OnInitialized();
        // The loop runs over a copy, so `Deliver` can rewrite the stored list meanwhile.
        for (const std::string& storeId : ReadPending()) Deliver(storeId);
    }

    void List(StoreProduct product) {
        const LocalStoreSettings::Listing* listing = Settings().listings.find(product.storeId);
        if (!listing) return;
        // The price always has two decimals: currency "$" and price 5 give "$5.00".
        const std::string priceText = fmt::format("{}{:.2f}", Settings().currency, listing->price);
        product.metadata = {priceText, listing->title, listing->description, listing->price};
        product.availableToPurchase = true;
        products.push_back(std::move(product));
    }

    // The id is taken by value, since the routine lives on after the call that started it, when
    // the caller's string may be gone.
    Routine Purchasing(std::string storeId) {
        co_await SystemSheet::Turn();
        const Ref<SystemSheet> sheet = OpenSheet(*WithID(storeId));
        bool isAccepted = false;
        Button::Below(sheet->Owner(), "Buy").onClick.Add([&] { isAccepted = true; });
        Button::Below(sheet->Owner(), "Cancel").onClick.Add([&] { sheet->isDismissed = true; });
        co_await Until([&] { return isAccepted || sheet->isDismissed; });
        sheet->Close();

        const bool isPaid = isAccepted && Settings().conditions.IsWorking();
        if (isPaid) {
            // Stored before the wait below, so that a stop or a vanished listener during it leaves
            // the purchase to be delivered at the next start.
            std::vector<std::string> pending = ReadPending();
            pending.push_back(storeId);
            WritePending(pending);
        }

        co_await RealSeconds(Settings().conditions.delay);
        if (!listener) co_return;
        using enum PurchaseFailureReason;
        if (isPaid)
            Deliver(storeId);
        else
            listener->OnPurchaseFailed(storeId, isAccepted ? PaymentDeclined : UserCancelled);
    }

    static Ref<SystemSheet> OpenSheet(const StoreProduct& product) {
        const Ref<SystemSheet> sheet = SystemSheet::Open("PurchaseSheet");
        sheet->SetText("Product", product.metadata.localizedTitle);
        sheet->SetText("Description", product.metadata.localizedDescription);
        sheet->SetText("Price", product.metadata.localizedPriceString);
        sheet->Owner().FindDescendant("Goods")->GetComponent<Image>()->picture =
            Settings().listings.at(product.storeId).picture;
        return sheet;
    }

    void Deliver(const std::string& storeId) {
        // What the purchase grants and its leaving the pending ones, in one write: a stop neither pays it in part
        // nor leaves it pending, to be paid again at the next start.
        const Prefs::OneWrite write;
        if (listener->ProcessPurchase(storeId) == PurchaseProcessingResult::Pending) return;
        std::vector<std::string> pending = ReadPending();
        // One delivery removes one entry, so a product bought twice stays in the list until it has
        // been delivered twice.
        if (const auto done = std::ranges::find(pending, storeId); done != pending.end()) pending.erase(done);
        WritePending(pending);
    }

    Ref<IStoreListener> listener;
    std::vector<StoreProduct> products;
    RoutineHandle starting;
};

}  // namespace

void LocalStoreSettings::Listing::Fields(FieldList& fields) {
    fields("price", price)("title", title)("description", description)("picture", picture);
}

void LocalStoreSettings::Fields(FieldList& fields) {
    fields("conditions", conditions)("currency", currency)("listings", listings);
}

Pin<StoreService> MakeLocalStore() {
    return Pin<LocalStore>::Make();
}
