/*
 * Writes a shop card's goods on its face and animates bought boosters flying to the owned count.
 * Enabling the card finds its `ShopItem`, then `Fill` builds the contents from the catalogue and
 * `Refresh` sets what can change later, which also runs again when the adverts are bought off.
 * `inFlight` links the count to the animation: `Arrive` raises it, `Land` lowers it, and
 * `ShowOwned` subtracts it from the stock.
 */
#include "services/shop/shop_card.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/audio/sound_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/purchases/iap_data.h"
#include "services/purchases/shop_item.h"
#include "services/shop/shop.h"
#include "shell/app/app_manager.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"

namespace {

constexpr float flightSeconds = 0.55f;
// Three items set off at about 0, 0.16 and 0.32 seconds, so the last lands after about 0.87.
constexpr float flightsApart = 0.16f;
constexpr float flightRise = 160;  // canvas units, at the top of the arc

// "1,500", as the prices are written.
std::string Grouped(int number) {
    // The sign is put back at the end, so that the loop counts digits only. Working from the right
    // keeps the positions still to come valid: 1234567 becomes "1234,567" and then "1,234,567".
    std::string digits = std::to_string(std::abs(number));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return number < 0 ? "-" + digits : digits;
}

int Stock(ItemID item) {
    return CurrentUser::main ? CurrentUser::main->Item(item) : 0;
}

// An unset reference is skipped, so a card may do without any part that is shown or hidden here.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

Picture ItemPicture(ItemID item) {
    switch (item) {
        case ItemID::coin:
            return Picture::Named("items/coin");
        case ItemID::glove:
            return Picture::Named("items/hammer");
        case ItemID::firework:
            return Picture::Named("items/firework");
        case ItemID::crossbomb:
            return Picture::Named("items/cross_bomb");
        case ItemID::linebomb:
            return Picture::Named("items/line_bomb");
        case ItemID::simplebomb:
            return Picture::Named("items/area_bomb");
        case ItemID::rainbow:
            return Picture::Named("items/rainbow");
        case ItemID::extramoves:
            return Picture::Named("items/extra_moves");
        case ItemID::tornado:
            return Picture::Named("items/tornado");
        case ItemID::paint:
            return Picture::Named("items/paint");
        case ItemID::pearl:
            return Picture::Named("items/pearl");
        case ItemID::surprise:
            return Picture::Named("items/surprise");
        // An item without a picture of its own gets an empty one.
        default:
            return {};
    }
}

void ShopCardContents::Fields(FieldList& fields) {
    fields("coins", coins)("coinsLabel", coinsLabel)("items", items)("itemTemplate", itemTemplate);
    fields("owned", owned)("ownedLabel", ownedLabel)("ownedIcon", ownedIcon)("buy", buy)("ownedMark", ownedMark);
    fields("goods", goods);
}

void ShopCardContents::OnEnable() {
    // Has to come before `Fill` and `Refresh`, which do nothing without a card.
    card = GetComponent<ShopItem>();
    inFlight = 0;
    AppManager::onRemoveAdsPurchase->Add(*this, &ShopCardContents::Refresh);
    Fill();
    Refresh();
}

void ShopCardContents::OnDisable() {
    AppManager::onRemoveAdsPurchase->Remove(*this);
    inFlight = 0;
}

std::optional<ItemID> ShopCardContents::PackItem() const {
    return card ? Shop::PackItem(card->productID) : std::nullopt;
}

void ShopCardContents::Fill() {
    if (!card) return;
    // A booster pack is not looked up in the catalogue: both counts below then stay at zero, which
    // hides the coins and the item list.
    const IAPData::Product* product = PackItem() ? nullptr : IAPData::Current().GetProduct(card->productID);
    int coinCount = 0;
    // The card is filled each time it is enabled, so the entries of the last time have to go
    // first.
    if (items)
        for (const auto& child : items->ChildList()) child->Destroy();
    int kinds = 0;
    if (product)
        for (const IAPData::Product::Reward& reward : product->rewardList) {
            const auto item = IAPData::ConvertItemIDWithName(reward.name);
            if (!item || reward.count <= 0) continue;
            if (*item == ItemID::coin) {
                // Coin rewards are added up into one figure: 1000 and 500 show as "1,500".
                coinCount += reward.count;
                continue;
            }
            if (!items || !itemTemplate) continue;
            const Ref<SceneObject> entry = Instantiate(*itemTemplate, items);
            entry->Find("Icon")->GetComponent<Image>()->picture = ItemPicture(*item);
            entry->Find("Label")->GetComponent<Label>()->text = "x" + std::to_string(reward.count);
            ++kinds;
        }
    Show(coins, coinCount > 0);
    if (coinsLabel) coinsLabel->text = Grouped(coinCount);
    Show(items, kinds > 0);
    if (ownedIcon && PackItem()) ownedIcon->GetComponent<Image>()->picture = ItemPicture(*PackItem());
}

void ShopCardContents::Refresh() {
    if (!card) return;
    // Bought once for all time: it stays on the shelf, marked as the player's.
    const bool ownedForGood = card->productID == ProductID::RemoveAds && !AppManager::AdAvailable();
    Show(buy, !ownedForGood);
    Show(ownedMark, ownedForGood);
    ShowOwned();
}

void ShopCardContents::ShowOwned() const {
    const auto item = PackItem();
    Show(owned, item.has_value());
    if (!item || !ownedLabel) return;
    // The stock already includes what is still flying. With 2 owned and 3 bought it is 5, so the
    // label shows 2, then 3, 4 and 5 as they land.
    ownedLabel->text = fmt::format(fmt::runtime(Phrase("shop/you-have")), Stock(*item) - inFlight);
}

void ShopCardContents::Arrive(int count) {
    if (!PackItem() || count <= 0) return;
    // Counted before the label is written, or the label would jump to the full stock at once.
    inFlight += count;
    ShowOwned();
    StartRoutine(Flight(count));
}

Routine ShopCardContents::Flight(int count) {
    // Relies on the check in `Arrive` that this card sells a pack.
    const Picture picture = ItemPicture(*PackItem());
    const SceneObject& flyer = Templates::Get("ShopFlyingItem");
    const Vec2 from = goods ? goods->Position() : Owner().Position();
    int landed = 0;
    float clock = 0;
    std::vector<std::pair<Ref<SceneObject>, float>> flying;  // each with the time it set off
    while (landed < count) {
        const int started = static_cast<int>(flying.size()) + landed;
        // At most one item sets off in a frame, and its flight is timed from that frame, so after
        // a long frame the items still start one by one from the beginning of the arc.
        if (started < count && clock >= static_cast<float>(started) * flightsApart) {
            const Ref<SceneObject> copy = Instantiate(flyer, Ref(&Owner()));
            copy->GetComponent<Image>()->picture = picture;
            copy->SetPosition(from);
            flying.emplace_back(copy, clock);
        }
        // Read anew in each frame, so that the flight still ends at the icon if the icon moves
        // meanwhile.
        const Vec2 to = ownedIcon ? ownedIcon->Position() : from;
        for (auto it = flying.begin(); it != flying.end();) {
            const float t = std::min((clock - it->second) / flightSeconds, 1.0f);
            // A flyer that has been destroyed on the way counts as landed; otherwise its item
            // would stay missing from the count.
            if (t >= 1 || !it->first) {
                Land(it->first);
                it = flying.erase(it);
                ++landed;
                continue;
            }
            const float eased = Eased(Ease::InOutSine, t);
            // 4t(1 - t) is 0 at both ends and 1 halfway, so the arc peaks at `flightRise`, scaled
            // from canvas units to world units.
            const float up = flightRise * 4 * t * (1 - t) * Owner().WorldScale().y;
            it->first->SetPosition(Lerp(from, to, eased) + Vec2(0, up));
            it->first->SetLocalScale(1.2f - 0.4f * t);
            ++it;
        }
        co_await NextFrame();
        // Unscaled time keeps the items flying at their own pace whatever the game's time scale
        // is.
        clock += Time::UnscaledDelta();
    }
}

// One of the bought items reaches the count, which takes it in with a bump.
void ShopCardContents::Land(const Ref<SceneObject>& flyer) {
    if (flyer) flyer->Destroy();
    // `OnDisable` may have reset the number already. Below zero it would make the label show more
    // than the stock.
    inFlight = std::max(inFlight - 1, 0);
    ShowOwned();
    if (ownedIcon)
        if (const auto bump = ownedIcon->GetComponent<ClipPlayer>()) bump->Play("Bump");
    ostrel::SoundManager::Shot("ui/booster_select");
}
