/*
 * Picks the seasonal product from the device's current month, with no offer outside the three
 * listed months.
 */
#include "services/offers/event_offer_util.h"

#include "engine/base/date_time.h"
#include "engine/data/parse.h"

std::optional<ProductID> EventOfferUtil::EventOfMonth(int month) {
    switch (month) {
        case 10:
            return ProductID::HalloweenBundle;
        case 11:
            return ProductID::ThanksGivingOffer;
        case 12:
            return ProductID::ChristmasOffer;
        default:
            return std::nullopt;
    }
}

std::optional<ProductID> EventOfferUtil::GetEventProduct() {
    return EventOfMonth(DateTime::Now().Month());
}

// The text is overwritten in both cases, so a caller's earlier value does not survive a month
// without an offer.
bool EventOfferUtil::GetEvent(std::string& eventName) {
    const auto offer = GetEventProduct();
    eventName = offer ? EnumName(*offer) : std::string();
    return offer.has_value();
}
