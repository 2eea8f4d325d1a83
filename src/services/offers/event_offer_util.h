#pragma once

#include <optional>
#include <string>

#include "services/purchases/product_id.h"

/// Which seasonal offer the device's month has: October, November and December each have one.
struct EventOfferUtil {
    /// True with the offer's name, or false with the empty text.
    static bool GetEvent(std::string& eventName);
    static std::optional<ProductID> GetEventProduct();
    static std::optional<ProductID> EventOfMonth(int month);
};
