/*
 * Runs the shop as a scene laid over the current one, with a coin page and an item page.
 * `OnEnable` subscribes to the card, chest and purchase events and sets up the pages; `OnDisable`
 * unsubscribes. A tap on a card arrives as an event: `OnItemPurchaseBegan` settles a pack in coins
 * at once and sends other products to `IAPManager`. Advert rewards come in through
 * `OnRewardedReceived`, which starts the button's cooldown and pays; `ShopAdButton` keeps that
 * cooldown in the preferences while the shop is closed. `openAt` carries a wish from `OpenAt` to
 * the next `InitPages`.
 */
#include "services/shop/shop.h"

#include <algorithm>
#include <charconv>

#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/date_time.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "features/rewards/booster_gift_box.h"
#include "features/rewards/collection_coins.h"
#include "features/timers/timer.h"
#include "level_screen/game_camera.h"
#include "level_screen/game_scene.h"
#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/ads/no_ad_popup.h"
#include "services/offers/event_offer_util.h"
#include "services/purchases/iap_data.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/shop_item.h"
#include "services/shop/shop_card.h"
#include "shell/app/app_manager.h"
#include "shell/profile/player.h"
#include "shell/settings/toggle_button.h"

namespace {

constexpr const char* sceneName = "Shop";
constexpr const char* coinsTab = "Coins";
constexpr int advertCoins = 50;
constexpr float afterCoins = 0.2f;

// A product sold for coins. One that is in `packs` never goes to the store, as
// `OnItemPurchaseBegan` looks there first.
struct Pack {
    ProductID product;
    int price;
    ItemID item;
    int (Player::*count)() const;
    void (Player::*setCount)(int);
};

// "Bomb" is the firework and "Hammer" the glove.
constexpr Pack packs[] = {
    {ProductID::glove_3, 300, ItemID::glove, &Player::Hammer, &Player::SetHammer},
    {ProductID::crossbomb_3, 1000, ItemID::crossbomb, &Player::Crossbomb, &Player::SetCrossbomb},
    {ProductID::firework_3, 1200, ItemID::firework, &Player::Bomb, &Player::SetBomb},
};

// The products on the shelves of the coin page, as the player finds them this month.
bool OnTheShelves(ProductID productID) {
    // The starter bundle and the seasonal offers must be settled before the range test at the end,
    // which would let them through: they stand before `WeeklyTreasure1` in the enum.
    if (productID == ProductID::StarterBundle) return IAPData::AvailableStarterBundle();
    if (IAPData::IsEventOffer(productID)) return EventOfferUtil::GetEventProduct() == productID;
    // Relies on the order of the enum: a product added after `WeeklyTreasure1` counts as not on
    // the shelves.
    return productID != ProductID::RemoveAds && productID < ProductID::WeeklyTreasure1;
}

// Null means that the product has no coin price. The pointer leads into the constant table, so it
// stays valid.
const Pack* FindPack(ProductID productID) {
    for (const Pack& pack : packs)
        if (pack.product == productID) return &pack;
    return nullptr;
}

std::int64_t NowSeconds() {
    return DateTime::UtcNow().UnixSeconds();
}

}  // namespace

void ShopTabMenu::Fields(FieldList& fields) {
    fields("menuName", menuName)("toggleButton", toggleButton)("textOutline", textOutline);
    fields("onOutlineColor", onOutlineColor)("offOutlineColor", offOutlineColor);
}

void ShopTabMenu::OnCreate() {
    if (const auto tap = GetComponent<Button>()) tap->onClick.Add(*this, &ShopTabMenu::OnClicked);
}

// The tab does not switch itself on. It reports the tap, and `Shop::SelectTab` then sets every
// tab, so that the old one goes off as the new one comes on.
void ShopTabMenu::OnClicked() {
    if (toggleButton && toggleButton->On()) return;
    onClicked(*this);
}

void ShopTabMenu::SetEnable(bool enable) {
    if (toggleButton) toggleButton->SetOn(enable);
    if (textOutline) textOutline->style.outlineColor = enable ? onOutlineColor : offOutlineColor;
}

void ShopAdButton::Fields(FieldList& fields) {
    fields("timer", timer)("shadow", shadow)("button", button)("timerText", timerText);
}

void ShopAdButton::OnCreate() {
    if (button) button->onClick.Add(*this, &ShopAdButton::OnClicked);
    if (timer) {
        timer->onValueChange.Add(*this, &ShopAdButton::OnTimerValueChanged);
        timer->onComplete.Add(*this, &ShopAdButton::OnTimerCompleted);
    }
}

// Gives 0 unless the whole text is a number in range: "1700x" reads as 1700 but stops before the
// "x", so the result is 0, which `OnEnable` takes for a cooldown long over.
std::int64_t ShopAdButton::StoredExpiry(const std::string& key) {
    const std::string text = Prefs::GetString(key, "0");
    std::int64_t expiry = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expiry);
    return error == std::errc() && end == text.data() + text.size() ? expiry : 0;
}

void ShopAdButton::OnEnable() {
    if (Prefs::Has(Owner().name)) {
        // A cooldown that ends further off than a whole one was stored before the clock was put back.
        const std::int64_t expiry = std::min(StoredExpiry(Owner().name), NowSeconds() + cooldownSeconds);
        // An expiry still ahead resumes the cooldown for the time that remains; one already past
        // falls through and enables the button.
        if (NowSeconds() < expiry) {
            SetEnable(false, expiry);
            return;
        }
    }
    SetEnable(true, 0);
}

void ShopAdButton::OnDisable() {
    // Only a running cooldown is stored, as the moment it ends rather than the time left, so it
    // runs on while the shop is closed. The key is the object's name, so two advert buttons need
    // different names.
    if (timer && timer->playing) {
        Prefs::SetString(Owner().name, std::to_string(timer->expiredTime));
        Prefs::Flush();
    }
}

void ShopAdButton::OnApplicationQuit() {
    Prefs::Delete(Owner().name);
}

void ShopAdButton::SetEnable(bool enable, std::int64_t expired) const {
    if (button) button->interactable = enable;
    if (shadow) shadow->SetActive(!enable);
    // `expired` is the moment at which the cooldown ends, in Unix seconds, not a length of time.
    // It is not read when enabling, hence the 0 that callers pass.
    if (!enable && timer) timer->Delay(expired);
}

void ShopAdButton::SetDisable() const {
    SetEnable(false, NowSeconds() + cooldownSeconds);
}

void ShopAdButton::OnTimerValueChanged() const {
    if (timerText && timer) timerText->text = timer->GetTimerString();
}

void ShopAdButton::OnTimerCompleted() const {
    SetEnable(true, 0);
}

void ShopAdButton::OnClicked() const {
    onClick();
}

void Shop::Show() {
    // Loading counts as well, since a second call before the scene is up would otherwise stack
    // another shop on the first.
    if (!Scenes::IsLoaded(sceneName) && !Scenes::IsLoading(sceneName))
        Scenes::LoadAsync(sceneName, Scenes::Mode::Additive);
}

void Shop::Hide() {
    Scenes::Unload(sceneName);
}

// The 0 means that the product is not sold for coins, not that it is free.
int Shop::CoinPrice(ProductID productID) {
    const Pack* pack = FindPack(productID);
    return pack ? pack->price : 0;
}

std::optional<ItemID> Shop::PackItem(ProductID productID) {
    const Pack* pack = FindPack(productID);
    return pack ? std::optional(pack->item) : std::nullopt;
}

// A coin pack comes before any bundle: for a glove the answer is `glove_3`, even if a bundle on
// the shelves holds gloves too. For other items it is the first product in enum order that is on
// the shelves and grants at least one. Empty when nothing sells the item.
std::optional<ProductID> Shop::SellerOf(ItemID item) {
    for (const Pack& pack : packs)
        if (pack.item == item) return pack.product;
    for (int value = 0; value <= static_cast<int>(ProductID::WeeklyTreasure6); ++value) {
        const auto id = static_cast<ProductID>(value);
        const IAPData::Product* product = IAPData::Current().GetProduct(id);
        if (!product || !OnTheShelves(id)) continue;
        for (const IAPData::Product::Reward& reward : product->rewardList)
            if (reward.count > 0 && IAPData::ConvertItemIDWithName(reward.name) == item) return id;
    }
    return std::nullopt;
}

void Shop::OpenAt(ProductID productID) {
    *openAt = productID;
}

void Shop::Fields(FieldList& fields) {
    fields("mainCamera", mainCamera)("coinIcon", coinIcon)("coinsPage", coinsPage)("itemsPage", itemsPage)("tabMenus",
                                                                                                           tabMenus);
    fields("ad4Coin", ad4Coin)("ad4ChestBox", ad4ChestBox)("layoutCanvasGroup", layoutCanvasGroup);
    fields("itemArray", itemArray);
}

void Shop::OnCreate() {
    BindButton(*this, "Close", &Shop::BtnCloseClicked);
    for (const auto& tab : tabMenus) tab->onClicked.Add(*this, &Shop::HandleTabMenuClicked);
    if (ad4Coin) ad4Coin->onClick.Add(*this, &Shop::BtnAd4CoinClicked);
    if (ad4ChestBox) ad4ChestBox->onClick.Add(*this, &Shop::BtnAd4GiftBoxClicked);
    if (IAPManager::Initialized)
        for (const auto& card : itemArray) card->InitialLocalizationContent();
}

void Shop::OnEnable() {
    // Opened in the middle of a level, from a booster the player has none of: a time limit waits for the player.
    SessionInfo::HoldClocks(this, true);
    onStatusChanged->Invoke(true);
    // A subscription left over from an earlier opening could answer one tap twice, so those made
    // here are removed in `OnDisable`.
    ShopItem::OnItemPurchaseBeganEvent->Add(*this, &Shop::OnItemPurchaseBegan);
    InitPages();
    SetLayoutOpacity(1);
    BoosterGiftBoxInMain::onStatusChanged->Add(*this, &Shop::OnGiftBoxStatusChanged);
    if (AdManager::Instance) AdManager::Instance->HideBanner();
    IAPManager::OnPurchasedProductEvent->Add(*this, &Shop::OnIAPPurchased);
}

void Shop::OnDisable() {
    SessionInfo::HoldClocks(this, false);
    onStatusChanged->Invoke(false);
    ShopItem::OnItemPurchaseBeganEvent->Remove(*this);
    BoosterGiftBoxInMain::onStatusChanged->Remove(*this);
    IAPManager::OnPurchasedProductEvent->Remove(*this);
    AppManager::ShowBannerAd();
}

void Shop::InitPages() {
    SelectTab(coinsTab);
    SetFirstCardActive(ProductID::StarterBundle, IAPData::AvailableStarterBundle());
    if (const auto offer = EventOfferUtil::GetEventProduct()) SetFirstCardActive(*offer, true);

    // Opened for something to buy: the tab that sells it, and its card.
    const auto wanted = std::exchange(*openAt, std::nullopt);
    // The wish has been cleared by now, so it holds for one opening; the next starts on the coin
    // tab again.
    const Ref<ShopItem> card = wanted ? FindCard(*wanted) : nullptr;
    // The starter and seasonal cards were switched above, so a wish for a starter bundle that is
    // no longer available ends here, on the coin page.
    if (!card || !card->Owner().ActiveSelf()) return;
    if (itemsPage && card->Owner().IsInside(*itemsPage))
        for (const auto& tab : tabMenus)
            if (tab->menuName != coinsTab) {
                // Any tab but the coin tab shows the item page, so the first such tab will do.
                SelectTab(tab->menuName);
                break;
            }
    StartRoutine(BringIntoSight(card));
}

Ref<ShopItem> Shop::FindCard(ProductID productID) const {
    for (const auto& card : itemArray)
        if (card && card->productID == productID) return card;
    return nullptr;
}

Routine Shop::BringIntoSight(Ref<ShopItem> card) const {
    // The grid lays the cards out in the first frame.
    co_await NextFrame();
    // The card may have gone with the shop during that frame.
    if (!card) co_return;
    const auto list = card->Owner().GetComponentInParent<ScrollView>();
    const auto grid = card->Owner().GetComponentInParent<GridLayout>();
    if (list && grid && grid->RowPitch() > 0) {
        // Counts the active cards ahead of this one, as hidden ones take no place in the grid.
        // With two columns and five active cards before it, the index is 5, the row 5 / 2 = 2, and
        // the list scrolls by two row pitches. A column count of 0 is taken as 1, to avoid
        // dividing by zero.
        int index = 0;
        for (const auto& child : grid->Owner().ChildList()) {
            if (child.Get() == &card->Owner()) break;
            if (child->ActiveSelf()) ++index;
        }
        const int row = index / std::max(grid->columns, 1);
        list->ScrollTo(static_cast<float>(row) * grid->RowPitch());
    }
    if (const auto face = card->Owner().Find("Face"))
        if (const auto clips = face->GetComponent<ClipPlayer>()) clips->Play("CardIn");
}

void Shop::SelectTab(const std::string& name) {
    for (const auto& tab : tabMenus) tab->SetEnable(tab->menuName == name);
    if (coinsPage) coinsPage->SetActive(name == coinsTab);
    if (itemsPage) itemsPage->SetActive(name != coinsTab);
}

void Shop::HandleTabMenuClicked(ShopTabMenu& tab) {
    SelectTab(tab.menuName);
}

void Shop::SetLayoutOpacity(float opacity) const {
    if (layoutCanvasGroup) layoutCanvasGroup->opacity = opacity;
}

// Switches the first card of the product only; a product without a card changes nothing.
void Shop::SetFirstCardActive(ProductID productID, bool active) {
    for (const auto& card : itemArray) {
        if (card->productID != productID) continue;
        card->Owner().SetActive(active);
        return;
    }
}

void Shop::BtnCloseClicked() {
    Hide();
}

// The buttons of the cards, the tabs and the adverts sound their taps themselves; a pack also answers with its own
// sound, bought or not.
void Shop::OnItemPurchaseBegan(ProductID productID) {
    if (const Pack* pack = FindPack(productID)) {
        Player* player = Player::Instance.Get();
        if (!player) return;
        // The exact price is enough: with 300 coins the player gets `glove_3` and is left with 0,
        // while with 299 only the refusal sounds and nothing changes.
        if (player->Coin() < pack->price) {
            ostrel::SoundManager::Shot("ui/denied");
            return;
        }
        // The coins paid and the pack bought, in one write.
        const Player::ItemCount bought[] = {{ItemID::coin, -pack->price}, {pack->item, packSize}};
        Player::Grant(bought);
        AudioAssistant::Shot("Buy");
        if (const Ref<ShopItem> card = FindCard(productID))
            if (const auto contents = card->GetComponent<ShopCardContents>()) contents->Arrive(packSize);
        return;
    }
    if (IAPManager::Instance) IAPManager::Instance->OnPurchaseClicked(productID);
}

void Shop::OnIAPPurchased(ProductID productID) {
    if (productID != ProductID::StarterBundle) return;
    IAPData::RecordStarterBundlePurchased();
    // `InitPages` chose the cards when the shop opened, so a bundle bought since then has to be
    // taken off the page here.
    SetFirstCardActive(ProductID::StarterBundle, false);
}

void Shop::BtnAd4CoinClicked() {
    // The shop may be closed while the advert runs, so the callback holds a `Ref` and tests it
    // before use.
    AdManager::OfferReward(AdUnitId::REWARD_COINS_50, "Coins50", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               if (self) self->OnRewardedReceived("Coins50");
                           });
}

void Shop::BtnAd4GiftBoxClicked() {
    AdManager::OfferReward(AdUnitId::REWARD_GIFT_BOX, "GiftBox", AdManager::Reload::AfterReward, *this,
                           [self = Ref(this)] {
                               if (self) self->OnRewardedReceived("GiftBox");
                           });
}

void Shop::OnRewardedReceived(const std::string& type) {
    if (type == "Coins50") {
        // The cooldown starts with the reward, not with the tap, so an advert that brings no
        // reward leaves the button enabled.
        if (ad4Coin) ad4Coin->SetDisable();
        StartRoutine(CollectCoins(advertCoins));
    } else if (type == "GiftBox") {
        if (ad4ChestBox) ad4ChestBox->SetDisable();
        OpenGiftBox();
    }
}

void Shop::OpenGiftBox() {
    // The chest comes up as the shop goes.
    SetLayoutOpacity(0);
    BoosterGiftBoxInMain::Claim();
    BtnCloseClicked();
}

Routine Shop::CollectCoins(int coins) {
    const Ref<Camera> camera = mainCamera ? mainCamera : Camera::Main();
    // Without a coin icon or a camera the middle of the view stands in, 0.5 being half of its
    // width and height.
    co_await CollectionCoins::Pay(coins,
                                  coinIcon && camera ? camera->WorldToViewport(coinIcon->Position()) : Vec2(0.5f));
    co_await Seconds(afterCoins);
}

// At "claim_start" the shop only turns invisible. It stays enabled and subscribed, so that it
// still hears "hide", and unloads then. Other statuses are ignored.
void Shop::OnGiftBoxStatusChanged(const std::string& status) {
    if (status == "claim_start") {
        SetLayoutOpacity(0);
        // A chest opened from a level: the board comes back into view as the gifts fly.
        if (GameScene::Instance && GameScene::Instance->Owner().ActiveInTree() && GameCamera::main)
            GameCamera::main->OnScreenResize();
    } else if (status == "hide")
        BtnCloseClicked();
}
