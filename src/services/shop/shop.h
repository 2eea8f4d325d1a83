#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/item_id.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "services/purchases/product_id.h"

class Button;
class Camera;
class CanvasGroup;
class Label;
class ShopItem;
class Timer;
class ToggleButton;

/// A tab of the shop: the coins, or the boosters.
class ShopTabMenu final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Nothing when the tab is already on.
    void OnClicked();
    void SetEnable(bool enable);

    std::string menuName;
    Ref<ToggleButton> toggleButton;
    Ref<Label> textOutline;
    Color onOutlineColor;
    Color offOutlineColor;
    Event<ShopTabMenu&> onClicked;

protected:
    void OnCreate() override;
};

/// A "watch an advert" button that rests five minutes after each reward, counting down on its face. The cooldown
/// outlives the shop under a key named like the button's object.
class ShopAdButton final : public Component {
public:
    static constexpr std::int64_t cooldownSeconds = 300;

    void Fields(FieldList& fields) override;

    void OnClicked() const;
    void SetEnable(bool enable, std::int64_t expired) const;
    /// Rests for the cooldown from now.
    void SetDisable() const;
    void OnTimerValueChanged() const;
    void OnTimerCompleted() const;

    /// The stored end of the cooldown, in Unix seconds; 0 when there is none or it is no number.
    static std::int64_t StoredExpiry(const std::string& key);

    Ref<Timer> timer;
    Ref<SceneObject> shadow;
    Ref<Button> button;
    Ref<Label> timerText;
    Event<> onClick;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
};

/// The scene "Shop", over whatever shows: coin packs and bundles for money, booster packs for coins, and two adverts
/// that pay coins or a chest.
class Shop : public Component {
public:
    /// Nothing while the shop shows or is on its way, so that one tap never opens two.
    static void Show();
    static void Hide();

    /// True when the shop comes up, false when it goes.
    static inline PerRun<Event<bool>> onStatusChanged;

    /// The coin-priced packs: what each costs.
    static int CoinPrice(ProductID productID);
    /// What a coin-priced pack holds, three of it.
    static std::optional<ItemID> PackItem(ProductID productID);
    static constexpr int packSize = 3;

    /// The card that sells an item: its own pack, or else the first bundle on the shelves that holds it. None for an
    /// item that no card sells.
    static std::optional<ProductID> SellerOf(ItemID item);
    /// The next time the shop opens, it opens on the tab of that card, with the card in sight.
    static void OpenAt(ProductID productID);

    void Fields(FieldList& fields) override;

    void BtnCloseClicked();
    void HandleTabMenuClicked(ShopTabMenu& tab);
    void BtnAd4CoinClicked();
    void BtnAd4GiftBoxClicked();
    void OnItemPurchaseBegan(ProductID productID);
    void OnIAPPurchased(ProductID productID);
    void OnRewardedReceived(const std::string& type);
    void OnGiftBoxStatusChanged(const std::string& status);

    /// Flies the coins to the counter and grants them when they land; whatever has not landed when the shop goes is
    /// granted then.
    virtual Routine CollectCoins(int coins);

    Ref<Camera> mainCamera;  ///< The one that sees `coinIcon`: the screen's own when none is set.
    Ref<SceneObject> coinIcon;
    Ref<SceneObject> coinsPage;
    Ref<SceneObject> itemsPage;
    std::vector<Ref<ShopTabMenu>> tabMenus;
    Ref<ShopAdButton> ad4Coin;
    Ref<ShopAdButton> ad4ChestBox;
    Ref<CanvasGroup> layoutCanvasGroup;
    std::vector<Ref<ShopItem>> itemArray;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitPages();
    void SelectTab(const std::string& name);
    void SetLayoutOpacity(float opacity) const;
    void SetFirstCardActive(ProductID productID, bool active);
    void PayOwedCoins(int most);
    void OpenGiftBox();
    Ref<ShopItem> FindCard(ProductID productID) const;
    Routine BringIntoSight(Ref<ShopItem> card) const;

    static inline PerRun<std::optional<ProductID>> openAt;

    int owedCoins = 0;  // earned and not yet granted
};
