#pragma once

#include "engine/base/ordered_map.h"
#include "engine/draw/picture.h"
#include "services/provider_conditions.h"
#include "services/purchases/store_service.h"

/// `data/settings/local_store.xml`: what a store account would hold.
struct LocalStoreSettings {
    struct Listing {
        void Fields(FieldList& fields);

        double price = 0;
        std::string title;
        std::string description;
        Picture picture;
    };

    static constexpr const char* fileName = "local_store";
    void Fields(FieldList& fields);

    /// A store that is failing does not start; once it has started, it declines every payment.
    ProviderConditions conditions;
    std::string currency;
    OrderedMap<std::string, Listing> listings;  ///< By store id.
};

/// The store of a build that has none: a sheet with Buy and Cancel, which charges nothing. A purchase is kept in the
/// preferences until the game says that it is complete.
Pin<StoreService> MakeLocalStore();
