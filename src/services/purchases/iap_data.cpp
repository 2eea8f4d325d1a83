/*
 * Looks up products and rewards by name, and keeps the record of bought offers in `Prefs` under
 * each product's enum name. The starter bundle is a flag that stays set, while a seasonal offer
 * keeps a comma-separated list of years, so it can be bought again in another year.
 */
#include "services/purchases/iap_data.h"

#include <algorithm>

#include "engine/base/date_time.h"
#include "engine/prefs/prefs.h"
#include "services/service_settings.h"

namespace {

// Names are matched exactly, capitals included.
constexpr std::pair<std::string_view, ItemID> rewardNames[] = {
    {"Coin", ItemID::coin},           {"Hammer", ItemID::glove},      {"Bomb", ItemID::firework},
    {"Crossbomb", ItemID::crossbomb}, {"LineBomb", ItemID::linebomb}, {"SimpleBomb", ItemID::simplebomb},
    {"Rainbow", ItemID::rainbow},
};

std::string CurrentYear() {
    return std::to_string(DateTime::Now().Year());
}

}  // namespace

void IAPData::Product::Reward::Fields(FieldList& fields) {
    fields("name", name)("count", count);
}

void IAPData::Product::Fields(FieldList& fields) {
    fields("id", id)("type", type)("storeId", storeId)("rewardList", rewardList);
}

void IAPData::Fields(FieldList& fields) {
    fields("productList", productList);
}

const IAPData& IAPData::Current() {
    return ServiceSettings<IAPData>();
}

// Gives the first match or null; the pointer leads into `productList`.
const IAPData::Product* IAPData::GetProduct(std::string_view name) const {
    const auto found = std::ranges::find(productList, name, &Product::id);
    return found == productList.end() ? nullptr : &*found;
}

// Works only while the ids in the settings are spelled as the enum names.
const IAPData::Product* IAPData::GetProduct(ProductID productID) const {
    return GetProduct(EnumName(productID));
}

std::optional<ItemID> IAPData::ConvertItemIDWithName(std::string_view name) {
    for (const auto& [rewardName, item] : rewardNames)
        if (rewardName == name) return item;
    return std::nullopt;
}

std::string IAPData::ConvertNameWithItemID(ItemID itemID) {
    switch (itemID) {
        case ItemID::extramoves:
            return "ExtraMove";
        case ItemID::glove:
            return "Hammer";
        case ItemID::firework:
            return "Bomb";
        case ItemID::crossbomb:
            return "CrossBomb";
        default:
            return {};
    }
}

bool IAPData::AvailableStarterBundle() {
    return Prefs::GetInt(EnumName(ProductID::StarterBundle)) == 0;
}

void IAPData::RecordStarterBundlePurchased() {
    Prefs::SetInt(EnumName(ProductID::StarterBundle), 1);
    Prefs::Flush();
}

// Depends on the order of `ProductID`: whatever stands between these two counts as a seasonal
// offer.
bool IAPData::IsEventOffer(ProductID productID) {
    return productID >= ProductID::HalloweenBundle && productID <= ProductID::ChristmasOffer;
}

void IAPData::RecordEventOfferPruchased(ProductID productID) {
    const std::string key = EnumName(productID);
    const std::string years = Prefs::GetString(key);
    // A stored "2030" becomes "2030,2031" with the next year's purchase. A second one in the same
    // year adds that year again.
    Prefs::SetString(key, Trimmed(years).empty() ? CurrentYear() : years + "," + CurrentYear());
    Prefs::Flush();
}

bool IAPData::HasPurchasedEventOfferOnCurrent(ProductID productID) {
    const std::string years = Prefs::GetString(EnumName(productID));
    // Compares whole entries, and a year listed twice still counts as bought.
    return std::ranges::count(Split(years, ","), CurrentYear()) > 0;
}
