/*
 * Builds the store's views from the catalogue and carries out their purchases. `FillTheStore`
 * gives each view its own copy of a group or an item, so later changes to the catalogue do not
 * reach a view already made. A tap goes through `PlovetStoreItem::Purchase` to
 * `ItemPack::Purchase`, at once for coins or after an advert, and that changes and saves the
 * profile. The views listen to `ItemCounter::refresh` to bring prices and buttons up to date.
 */
#include "services/kit/kit_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/audio/audio_assistant.h"
#include "core/content/content.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/kit/advertising.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/user_utils.h"

namespace {

/// Drawn from the whole range of an int.
int NewInstanceID() {
    return Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Zero without a user, so for a price above zero the paid `Purchase` returns before it touches the
// profile.
int Coins() {
    return CurrentUser::main ? CurrentUser::main->Item(ItemID::coin) : 0;
}

// The id "hat" with the part "name" gives "item/hat/name". Groups use the same prefix, so a group
// and an item with one id share their phrases.
std::string PhraseKey(const std::string& id, const char* part) {
    return fmt::format("item/{}/{}", id, part);
}

}  // namespace

void PlovetStore::Stuff::Fields(FieldList& fields) {
    fields("id", id)("localized", localized)("Name", Name)("Descrition", Descrition)("instanceID", instanceID);
}

std::string PlovetStore::Stuff::NameText() const {
    return localized ? Phrase(PhraseKey(id, "name")) : Name;
}

std::string PlovetStore::Stuff::DescriptionText() const {
    return localized ? Phrase(PhraseKey(id, "description")) : Descrition;
}

// The new id also changes the phrase keys: a localized copy of "hat" looks for
// "item/hat-clone/name". Equality compares `instanceID` alone, so without a new number the copy
// would still equal its source.
void PlovetStore::Stuff::BecomeCopy() {
    id += "-clone";
    instanceID = NewInstanceID();
}

PlovetStore::Group PlovetStore::Group::New() {
    Group group;
    group.instanceID = NewInstanceID();
    return group;
}

PlovetStore::Group PlovetStore::Group::Clone() const {
    Group copy = *this;
    copy.BecomeCopy();
    return copy;
}

void PlovetStore::ItemPack::Fields(FieldList& fields) {
    fields("itemID", itemID)("itemCount", itemCount);
}

// Needs a current user, as it is dereferenced unchecked. The action runs before the save, so what
// it changes in the profile is written with the packs.
void PlovetStore::ItemPack::Purchase(const std::vector<ItemPack>& packs, const std::function<void()>& action) {
    CurrentUser& user = *CurrentUser::main;
    // The count is read again for each pack, so one item listed twice, with 2 and 3, gains 5.
    for (const ItemPack& pack : packs) user.SetItem(pack.itemID, user.Item(pack.itemID) + pack.itemCount);
    if (action) action();
    UserUtils::WriteProfileOnDevice(user);
    ItemCounter::RefreshAll();
    AudioAssistant::Shot("Buy");
}

void PlovetStore::ItemPack::Purchase(const std::vector<ItemPack>& packs, const std::function<void()>& action,
                                     int cost) {
    // A negative cost would add coins when subtracted.
    if (cost < 0 || Coins() < cost) return;
    // Paid before the grant, so one save covers both: 100 coins at a cost of 30, with a pack of 50
    // coins, go to 70 and then 120.
    CurrentUser::main->SetItem(ItemID::coin, Coins() - cost);
    Purchase(packs, action);
}

// `onPurchase` is not among the fields, so code has to set it, and before the store is filled if
// the item's view is to have it.
void PlovetStore::Item::Fields(FieldList& fields) {
    Stuff::Fields(fields);
    fields("icon", icon)("group", group)("purchaseType", purchaseType)("iap", iap)("cost", cost)("pack", pack);
    fields("type", type)("alwaysAvaliable", alwaysAvaliable)("avaliableWhen", avaliableWhen);
}

PlovetStore::Item PlovetStore::Item::New(const Group& group) {
    Item item;
    item.instanceID = NewInstanceID();
    // Ties the item to the group by id only; a group renamed later loses the item until its
    // `group` is changed as well.
    item.group = group.id;
    return item;
}

// The copy keeps its group, price and packs, so it is sold beside its source.
PlovetStore::Item PlovetStore::Item::Clone() const {
    Item copy = *this;
    copy.BecomeCopy();
    return copy;
}

void PlovetStore::IAP::Fields(FieldList& fields) {
    fields("id", id)("sku", sku);
}

void PlovetStore::Fields(FieldList& fields) {
    fields("items", items)("groups", groups)("iaps", iaps)("container", container);
    fields("storeItemContent", storeItemContent)("storeGroupContent", storeGroupContent)("isoPrices", isoPrices);
}

std::vector<std::string> PlovetStore::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    // Takes the shared base, so that one function serves both lists.
    const auto add = [&keys](const Stuff& stuff) {
        if (!stuff.localized) return;
        keys.push_back(PhraseKey(stuff.id, "name"));
        keys.push_back(PhraseKey(stuff.id, "description"));
    };
    std::ranges::for_each(items, add);
    std::ranges::for_each(groups, add);
    return keys;
}

void PlovetStore::FillTheStore() {
    const auto itemView = Content::GetTemplate<PlovetStoreItem>(storeItemContent);
    const auto groupView = Content::GetTemplate<PlovetStoreGroup>(storeGroupContent);
    // Leaves before the catalogue is touched when the container or either template is missing.
    if (!container || !itemView || !groupView) return;

    // Removes these items from the catalogue itself, not just from the display. It has to come
    // before the loop below, which holds pointers into `items` that an erase would spoil.
    std::erase_if(items, [](const Item& item) { return item.purchaseType == Item::PurchaseType::IAP; });
    for (const Group& group : groups) {
        std::vector<const Item*> members;
        for (const Item& item : items)
            if (item.group == group.id) members.push_back(&item);
        // A group with nothing to sell gets no heading, such as one that held only in-app items.
        if (members.empty()) continue;

        // The heading and its items go into the same container, one after another, so creation
        // order is what keeps them together.
        const Ref<SceneObject> groupObject = Instantiate(groupView->Owner(), container);
        groupObject->name = "Group " + group.id;
        groupObject->SetLocalScale(1);
        groupObject->GetComponent<PlovetStoreGroup>()->group = group;
        // Refreshed by hand, since any refresh made during `Instantiate` saw the template's group
        // and not this one.
        groupObject->GetComponent<PlovetStoreGroup>()->Refresh();
        for (const Item* item : members) {
            const Ref<SceneObject> itemObject = Instantiate(itemView->Owner(), container);
            itemObject->name = "Item " + item->id;
            itemObject->SetLocalScale(1);
            itemObject->GetComponent<PlovetStoreItem>()->item = *item;
            itemObject->GetComponent<PlovetStoreItem>()->Refresh();
        }
    }
}

// Gives the first entry with the id, or null. The pointer leads into `iaps` and lasts until that
// list changes.
const PlovetStore::IAP* PlovetStore::GetIAPByID(const std::string& id) const {
    const auto found = std::ranges::find(iaps, id, &IAP::id);
    return found == iaps.end() ? nullptr : &*found;
}

void PlovetStore::PurchaseIAP(const std::string& id, const std::vector<ItemPack>& packs,
                              const std::function<void()>& action) {
    if (!GetIAPByID(id)) return;
    // Captures copies, so the grant outlives the view that asked for it. It replaces any grant
    // readied before, while an unknown id leaves the earlier one in place.
    iap_reward = [packs, action] { ItemPack::Purchase(packs, action); };
}

void PlovetStoreGroup::Fields(FieldList& fields) {
    fields("title", title)("description", description);
}

void PlovetStoreGroup::OnCreate() {
    ItemCounter::refresh->Add(*this, &PlovetStoreGroup::Refresh);
}

void PlovetStoreGroup::Refresh() {
    if (title) title->text = group.NameText();
    if (description) description->text = group.DescriptionText();
}

void PlovetStoreItem::Fields(FieldList& fields) {
    fields("price", price)("purchaseButton", purchaseButton)("icon", icon)("title", title)("coinIcon", coinIcon);
}

void PlovetStoreItem::OnCreate() {
    ItemCounter::refresh->Add(*this, &PlovetStoreItem::Refresh);
    if (purchaseButton) purchaseButton->onClick.Add(*this, &PlovetStoreItem::Purchase);
}

void PlovetStoreItem::Refresh() {
    using enum PlovetStore::Item::PurchaseType;
    if (title) {
        // The description goes under the name in smaller type; an empty one adds no blank line.
        const std::string description = item.DescriptionText();
        title->text = item.NameText() + (description.empty() ? "" : "\n<size=60%>" + description + "</size>");
    }
    // The condition is asked only when the item is not always on sale. Coins matter only for a
    // coin price: with 20 coins an item for 30 is disabled, while one for an advert is not.
    if (purchaseButton)
        purchaseButton->interactable = (item.alwaysAvaliable || item.avaliableWhen.GetResult()) &&
                                       (item.purchaseType != SoftCurrency || item.cost <= Coins());
    if (icon) icon->picture = item.icon;
    // Only the price text is left to set, so a view without that label is finished here.
    if (!price) return;
    if (item.purchaseType == SoftCurrency) {
        price->text = fmt::format("{}<sprite name=\"{}\">", item.cost, coinIcon);
    } else if (item.purchaseType == RewardedVideo) {
        price->text = Phrase("store/watch");
    } else {
        const std::string* marketPrice =
            PlovetStore::main ? PlovetStore::main->marketItemPrices.find(item.iap) : nullptr;
        price->text = marketPrice ? *marketPrice : "N/A";
    }
}

void PlovetStoreItem::Purchase() const {
    using enum PlovetStore::Item::PurchaseType;
    switch (item.purchaseType) {
        case SoftCurrency:
            // Coins are counted again at the tap, as the button shows only what was true at the
            // last refresh.
            if (Coins() >= item.cost) PlovetStore::ItemPack::Purchase(item.pack, item.onPurchase, item.cost);
            break;
        case RewardedVideo:
            if (Advertising::main)
                Advertising::main->ShowAds([packs = item.pack] { PlovetStore::ItemPack::Purchase(packs, {}); }, false);
            break;
        case IAP:
            if (PlovetStore::main) PlovetStore::main->PurchaseIAP(item.iap, item.pack, item.onPurchase);
            break;
    }
}
