#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "core/localized.h"
#include "core/singletons.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/picture.h"
#include "shell/conditions/reference.h"

class Button;
class Image;
class Label;

/// The kit's own store, beside the game's shop: a catalogue of items in groups, set in data, each sold for coins or
/// for a watched advert and granting packs of items. In-app purchases are not connected to it, so its in-app items
/// are left out. Wherever it stands it fills its layout with a view for each group and each item.
class PlovetStore final : public SceneSingleton<PlovetStore>, public ILocalized {
public:
    /// What items and groups share: an id, and a name and description that may be phrases.
    struct Stuff {
        void Fields(FieldList& fields);
        std::string NameText() const;
        std::string DescriptionText() const;
        std::string ToString() const { return id.empty() ? "(no id)" : id; }
        friend bool operator==(const Stuff& a, const Stuff& b) { return a.instanceID == b.instanceID; }
        /// Of a copy: "-clone" after the id, and an identity of its own.
        void BecomeCopy();

        std::string id;
        bool localized = false;
        std::string Name;
        std::string Descrition;
        int instanceID = 0;
    };

    struct Group : Stuff {
        static Group New();
        Group Clone() const;
    };

    struct ItemPack {
        void Fields(FieldList& fields);

        /// Adds the packs to the profile, then runs `action`, saves and tells the counters.
        static void Purchase(const std::vector<ItemPack>& packs, const std::function<void()>& action);
        /// The same, for `cost` coins; nothing when they do not suffice.
        static void Purchase(const std::vector<ItemPack>& packs, const std::function<void()>& action, int cost);

        ItemID itemID = ItemID::coin;
        int itemCount = 0;
    };

    struct Item : Stuff {
        enum class PurchaseType { IAP, RewardedVideo, SoftCurrency };
        friend constexpr std::string_view EnumNames(PurchaseType) { return "IAP RewardedVideo SoftCurrency"; }

        void Fields(FieldList& fields);
        static Item New(const Group& group);
        Item Clone() const;

        Picture icon;
        std::string group;  ///< The id of its group; an item without one is not shown.
        PurchaseType purchaseType = PurchaseType::SoftCurrency;
        std::string iap;
        int cost = 1;  ///< Coins.
        std::vector<ItemPack> pack;
        ItemID type = ItemID::coin;
        bool alwaysAvaliable = true;
        Comparer avaliableWhen;            ///< When it is not always on sale.
        std::function<void()> onPurchase;  ///< After a grant.
    };

    struct IAP {
        void Fields(FieldList& fields);

        std::string id;
        std::string sku;
    };

    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    void FillTheStore();
    const IAP* GetIAPByID(const std::string& id) const;
    /// Only readies the grant: nothing here starts a purchase.
    void PurchaseIAP(const std::string& id, const std::vector<ItemPack>& packs, const std::function<void()>& action);
    void InitializePurchasing() {}
    void UpdatePrices() {}
    void BuyProductID(const std::string& /*id*/) {}

    Event<> onPurchase;  ///< For the scene to bind; the store itself never raises it.
    std::vector<Item> items;
    std::vector<Group> groups;
    std::vector<IAP> iaps;
    OrderedMap<std::string, std::string> marketItemPrices;  ///< By store id; nothing fills it here.
    std::function<void()> iap_reward = [] {};
    Ref<SceneObject> container;
    std::string storeItemContent;
    std::string storeGroupContent;
    bool isoPrices = false;

protected:
    void OnStart() override { FillTheStore(); }
};

/// The view of one group in the kit's store.
class PlovetStoreGroup final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh();

    Ref<Label> title;
    Ref<Label> description;
    PlovetStore::Group group;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};

/// The view of one item in the kit's store, with its price and its buy button.
class PlovetStoreItem final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Refresh();
    void Purchase() const;

    Ref<Label> price;
    Ref<Button> purchaseButton;
    Ref<Image> icon;
    Ref<Label> title;
    std::string coinIcon;  ///< The inline picture of a coin.
    PlovetStore::Item item;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
};
