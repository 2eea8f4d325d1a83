/*
 * Keeps a weekly path of reward cards of which only the current one can be claimed. The place on
 * the path and the week's end are stored in Prefs, and RenewIfExpired starts both anew. A tap on a
 * free card and a purchase of a paid one both lead to OnRewarded, which grants the items, notes
 * the chests owed and moves the place before the view animates anything. What a card shows comes
 * from the parsed list, but what it gives comes from RewardAt by its place, so the two have to
 * agree. Chests open as the popup hides.
 */
#include "features/weekly/weekly_treasure.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/utils/time_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/parse.h"
#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "engine/draw/particles.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/rewards/booster_gift_box.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/shop_item.h"
#include "shell/localization/dina_label.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"

using RewardType = WeeklyTreasure::RewardType;
using RewardItem = WeeklyTreasure::RewardItem;

// NOLINTNEXTLINE(misc-use-internal-linkage): found by argument-dependent lookup, which an unnamed namespace would hide
constexpr std::string_view EnumNames(RewardType) {
    return "Hammer Coin Chestbox IAP1 Booster CrossBomb Lamp IAP2 IAP3 IAP4 IAP5 IAP6";
}

namespace {

constexpr const char* neverExpired = "01/01/1970 00:00:00";
constexpr float moveTime = 1;          // seconds for the path to move up one slot
constexpr int rewardCopyOrder = 1000;  // over the cards, in the popup's layer
// The chest's own scene: waited for while it is on its way too, so that no chest is asked for while one loads.
constexpr const char* chestScene = "ChestBoxReward";

/// What a paid card holds: coins, and as many simple bombs as hammers.
struct PaidCard {
    int coins;
    int each;
};

PaidCard PaidContents(RewardType type) {
    switch (type) {
        case RewardType::IAP2:
            return {5000, 2};
        case RewardType::IAP3:
            return {10000, 3};
        case RewardType::IAP4:
            return {25000, 4};
        case RewardType::IAP5:
            return {50000, 5};
        case RewardType::IAP6:
            return {100000, 6};
        // IAP1 lands here, and so would a free type, so callers check IsPaid first.
        default:
            return {3000, 1};
    }
}

/// What the card at a place holds: its items, and the chests that open when the popup closes.
struct CardReward {
    std::vector<Player::ItemCount> items;
    int chests = 0;
};

CardReward RewardAt(int id);

}  // namespace

// Parses the stored name afresh at each call. RewardData::Parse tries it once for each card, so an
// unknown name fails there, with the card's number, and not later while the view is being built.
RewardType RewardItem::Type() const {
    return ParseEnum<RewardType>(type);
}

bool RewardItem::IsPaid() const {
    const RewardType kind = Type();
    // IAP1 stands apart in the enum, ahead of Booster, CrossBomb and Lamp, while IAP2 to IAP6
    // close it. A free type added after IAP6 would therefore count as paid.
    return kind == RewardType::IAP1 || kind >= RewardType::IAP2;
}

ProductID WT_RewardCard::GetIAPProduectID(RewardType type) {
    if (type < RewardType::IAP2 || type > RewardType::IAP6) return ProductID::WeeklyTreasure1;
    // Counts on both enums listing these products in the same order: IAP4 is two past IAP2, so it
    // becomes the product two past WeeklyTreasure2.
    return static_cast<ProductID>(static_cast<int>(ProductID::WeeklyTreasure2) + static_cast<int>(type) -
                                  static_cast<int>(RewardType::IAP2));
}

WeeklyTreasure::RewardData WeeklyTreasure::RewardData::Parse(const std::string& text) {
    // With exceptions turned off by the last argument, malformed text gives a discarded value,
    // which is no object and so fails the check below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("list") || !json["list"].is_array())
        throw std::invalid_argument("the card list has no array \"list\"");
    RewardData data;
    for (const auto& entry : json["list"]) {
        // The size before the push is the index of this card, counted from zero like the ids that
        // CreateCards gives out.
        const auto where = fmt::format("card {}", data.list.size());
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("count") ||
            !entry["count"].is_number_integer())
            throw std::invalid_argument(where + R"( needs a "type" and a whole "count")");
        RewardItem item{entry["type"].get<std::string>(), entry["count"].get<int>()};
        try {
            (void)item.Type();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}: {}", where, error.what()));
        }
        data.list.push_back(std::move(item));
    }
    return data;
}

void WT_RewardCard::Fields(FieldList& fields) {
    fields("locked", locked)("lockedDestroyPs", lockedDestroyPs)("btnText", btnText)("button", button);
    fields("claimed", claimed);
}

void WT_RewardCard::OnCreate() {
    button->onClick.Add(*this, &WT_RewardCard::OnClicked);
}

// Null when the card has no ClipPlayer. The callers test for that, so a card without clips still
// changes state.
ClipPlayer* WT_RewardCard::Anim() {
    const auto player = GetComponent<ClipPlayer>();
    return player ? player.Get() : nullptr;
}

void WT_RewardCard::Init(const Ref<SceneObject>& template_, const RewardItem& item) {
    const bool paid = item.IsPaid();
    // A card may be set up more than once, so the former reward goes before the new one is
    // attached.
    if (rewardObj) rewardObj->Destroy();
    rewardObj = Instantiate(*template_, Owner().Find("root"));
    rewardObj->name = "Reward";
    rewardObj->SetActive(true);
    rewardObj->SetLocalPosition(Vec2(0));
    rewardObj->SetLocalScale(1);
    rewardObj->GetComponent<WT_RewwardItem>()->Init(item);

    button->Owner().Find("Free")->SetActive(!paid);
    btnText->Owner().SetActive(paid);
    Owner().Find("Plate")->GetComponent<Image>()->picture =
        Picture::Named(paid ? "features/treasure_card_paid" : "features/treasure_card_free");
    // An empty productID is how OnClicked knows a free card, so a card set up again as free has to
    // lose its old product.
    productID.reset();
    if (paid) {
        productID = GetIAPProduectID(item.Type());
        if (!iap) iap = Owner().AddComponent<WT_IAP>();
        iap->priceText = btnText;
        // The price is the store's, in the player's currency: never a phrase to translate.
        if (const auto dynamic = btnText->GetComponent<DinaLabel>()) dynamic->SetEnabled(false);
        iap->productID = *productID;
        // The id is copied at this point, so it must be set before Init runs, as CreateCards does.
        iap->onRewarded = [cardId = id] { (*onRewarded)(cardId); };
        RefreshPrice();
    }
    claimed->SetActive(false);
}

void WT_RewwardItem::Init(const RewardItem& item) {
    using enum RewardType;
    const RewardType kind = item.Type();
    if (item.IsPaid()) {
        SetIAP(kind);
        return;
    }
    switch (kind) {
        case Hammer:
        case Booster:
        case CrossBomb:
        case Lamp:
            for (const Ref<Label>& label : Owner().GetComponentsInChildren<Label>())
                SetBombCount(label.Get(), item.count);
            break;
        case Coin:
            if (item.count > 0) {
                if (const auto labels = Owner().GetComponentsInChildren<Label>(); !labels.empty())
                    SetCoin(labels.front().Get(), item.count);
            } else {
                // A card of no coins gives nothing but the way on: it shows a free step, not a pile it does not give.
                for (const char* pile : {"Icon", "Count"})
                    if (const auto part = Owner().Find(pile)) part->SetActive(false);
                if (const auto step = Owner().Find("Step")) step->SetActive(true);
            }
            break;
        default:  // a chest shows no count
            break;
    }
}

void WT_RewwardItem::SetBombCount(Label* label, int count) {
    if (label) label->text = fmt::format("x<size=56>{}</size>", count);
}

void WT_RewwardItem::SetCoin(Label* label, int count) {
    if (label) label->text = fmt::format("+{}", count);
}

void WT_RewwardItem::SetIAP(RewardType kind) {
    const PaidCard contents = PaidContents(kind);
    const auto label = [this](const char* path) {
        const auto found = Owner().Find(path);
        // A path that is not found gives null, which SetCoin and SetBombCount pass over, so a
        // template may leave out a part.
        return found ? found->GetComponent<Label>().Get() : nullptr;
    };
    SetCoin(label("coin/count"), contents.coins);
    SetBombCount(label("simplebomb/count"), contents.each);
    SetBombCount(label("hammer/count"), contents.each);
}

void WT_RewardCard::RefreshPrice() const {
    if (!iap) return;
    // The dots are written before the shop entry fills in its content, so whatever price that call
    // writes replaces them. Show comes back here at each opening, which gives a price that was not
    // yet known another chance.
    if (!IAPManager::Instance || !IAPManager::Instance->GetProductMetadata(iap->productID)) btnText->text = "...";
    iap->InitialLocalizationContent();
}

void WT_IAP::OnCreate() {
    ShopItem::OnCreate();
    // Listens from creation to destruction, not just while enabled, because a purchase may be
    // reported while the card is hidden.
    IAPManager::OnPurchasedProductEvent->Add(*this, &WT_IAP::OnIAPPurchased);
}

void WT_IAP::OnDestroy() {
    IAPManager::OnPurchasedProductEvent->Remove(*this);
}

void WT_IAP::OnIAPPurchased(ProductID id) {
    // The popup hears the same event in OnPurchased. Whichever handler comes first moves the place
    // on, and OnRewarded then turns away a second call for this card's id.
    if (id == productID) onRewarded();
}

// Sets the state directly, for cards laid out by Show. Unlock opens a card during a claim instead,
// with the particles and a clip of its own.
void WT_RewardCard::SetStatus(bool active) {
    locked->SetActive(!active);
    button->interactable = active;
    if (ClipPlayer* player = Anim()) player->Play(active ? "Card_Idle1" : "Card_Idle2");
}

void WT_RewardCard::Get() {
    claimed->SetActive(true);
    // The claimed card stays in view for about two seconds while WT_RewardView::Reward runs, so
    // its button is switched off at once.
    button->interactable = false;
    if (ClipPlayer* player = Anim()) player->Play("Card_Get");
    ShowRewardLeaving();
    Log::Info("get card[{}]", id);
}

void WT_RewardCard::ShowRewardLeaving() {
    if (!rewardObj) return;
    // A copy leaves and the card keeps its own reward. The copy hangs from the card itself, so its
    // position and scale are reset, and the component added last plays it and, if killOnComplete
    // is set, destroys it.
    const auto copy = Instantiate(*rewardObj, Ref(&Owner()));
    copy->SetLocalPosition(Vec2(0));
    copy->SetLocalScale(1);
    copy->AddComponent<Canvas>()->sorting = {SortingLayer::Popup, rewardCopyOrder};
    copy->AddComponent<WT_RewardItemAnimation>();
}

void WT_RewardItemAnimation::Fields(FieldList& fields) {
    fields("killOnComplete", killOnComplete)("playOnAwake", playOnAwake);
}

void WT_RewardItemAnimation::OnStart() {
    if (playOnAwake) StartRoutine(Get());
}

Routine WT_RewardItemAnimation::Get() {
    if (const auto player = GetComponent<ClipPlayer>()) player->Play();
    // A fixed second, not the clip's length: with killOnComplete set, a longer clip would be cut
    // off.
    co_await Seconds(1);
    if (killOnComplete) Owner().Destroy();
}

void WT_RewardCard::Unlock() {
    DestroyLocked();
    button->interactable = true;
    if (ClipPlayer* player = Anim()) player->Play("Card_Active");
}

void WT_RewardCard::DestroyLocked() const {
    locked->SetActive(false);
    if (lockedDestroyPs) lockedDestroyPs->Play();
}

void WT_RewardCard::OnClicked() {
    // A paid card's button is its shop entry's.
    if (!productID) OnFreeClicked();
}

void WT_RewardCard::OnFreeClicked() {
    Log::Info("Click: {}", id);
    (*onRewarded)(id);
}

void WT_RewardView::Fields(FieldList& fields) {
    fields("hammerTemplate", hammerTemplate)("coinTemplate", coinTemplate)("chestboxTemplate", chestboxTemplate);
    fields("iapTemplate", iapTemplate)("boosterTemplate", boosterTemplate)("crossbombTemplate", crossbombTemplate);
    fields("lampTemplate", lampTemplate)("cardTemplate", cardTemplate)("content", content);
    fields("weeklyTreasure", weeklyTreasure);
}

Ref<SceneObject> WT_RewardView::GetRewardTemplate(RewardType type) const {
    switch (type) {
        case RewardType::Hammer:
            return hammerTemplate;
        case RewardType::Coin:
            return coinTemplate;
        case RewardType::Chestbox:
            return chestboxTemplate;
        case RewardType::Booster:
            return boosterTemplate;
        case RewardType::CrossBomb:
            return crossbombTemplate;
        case RewardType::Lamp:
            return lampTemplate;
        // The paid types share one template; WT_RewwardItem::SetIAP writes the figures that tell
        // them apart.
        default:
            return iapTemplate;
    }
}

// Winds the path down two columns in blocks of four: left, right, then one row down right, left.
// Index 6 is the third of block 1, so top is -644, bottom is -966 and the slot is (490, -966).
Vec2 WT_RewardView::Slot(int index) {
    const int block = index / 4;
    const float top = -644.0f * static_cast<float>(block);
    const float bottom = top - 322;
    switch (index % 4) {
        case 0:
            return {88, top};
        case 1:
            return {490, top};
        case 2:
            return {490, bottom};
        default:
            return {88, bottom};
    }
}

void WT_RewardView::CreateCards() {
    for (const auto& card : cards)
        if (card) card->Owner().Destroy();
    cards.clear();
    for (int i = 0; i < WeeklyTreasure::cardCount; ++i) {
        const auto card = Instantiate(Templates::Get(cardTemplate), content)->GetComponent<WT_RewardCard>();
        card->id = i;
        card->originalPosition = Slot(i);
        card->Owner().name = fmt::format("c_{}", i);
        card->Owner().SetLocalPosition(card->originalPosition);
        card->Owner().SetLocalScale(1);
        // Stays hidden until InitCardsWithData has given it a reward.
        card->Owner().SetActive(false);
        cards.push_back(card);
    }
}

void WT_RewardView::InitCardsWithData() {
    const auto& list = weeklyTreasure->Data().list;
    // Stops at the shorter of the two, so a list and a row of cards of different lengths cannot
    // index past either end.
    const std::size_t count = std::min(list.size(), cards.size());
    for (std::size_t i = 0; i < count; ++i) {
        cards[i]->Init(GetRewardTemplate(list[i].Type()), list[i]);
        cards[i]->Owner().SetActive(true);
    }
}

void WT_RewardView::Show(int current) {
    Log::Info("Weeklytreasure current: {}", current);
    // Ends a claim or a slide still under way, which would go on moving cards after they are laid
    // out here.
    StopAllRoutines();
    for (const auto& card : cards) {
        // Every card from the current one on takes its slot, also those passed in an earlier week.
        card->Owner().SetActive(true);
        // Without animation MoveCardTo has nothing to wait for, and the next line counts on that:
        // it reads ActiveSelf to leave out cards just hidden. With current 5, card 3 gets -2 and
        // is hidden, while card 7 takes slot 2.
        StartRoutine(MoveCardTo(card, card->id - current, false));
        if (card->Owner().ActiveSelf()) card->SetStatus(card->id == current);
        card->RefreshPrice();
    }
}

// Plays a claim that OnRewarded has already stored, so stopping this routine midway loses nothing
// but the show. One second goes to the reward leaving and one to the next card unlocking, and then
// the path moves up.
Routine WT_RewardView::Reward(int claimed) {
    if (claimed < 0 || claimed >= static_cast<int>(cards.size())) co_return;
    cards[static_cast<std::size_t>(claimed)]->Get();
    co_await Seconds(1);
    const int next = claimed + 1;
    // After the last card there is nothing to unlock or move, and the claimed card stays where it
    // is.
    if (next >= static_cast<int>(cards.size())) co_return;
    Log::Info("unlock card[{}]", next);
    cards[static_cast<std::size_t>(next)]->Unlock();
    co_await Seconds(1);
    cards[static_cast<std::size_t>(claimed)]->Owner().SetActive(false);
    for (int i = next; i < static_cast<int>(cards.size()); ++i) {
        const auto& card = cards[static_cast<std::size_t>(i)];
        // With card 5 claimed, cards 6 to 13 slide to slots 0 to 7 and those from 14 on are hidden
        // until a later claim or Show brings them back.
        card->Owner().SetActive(i - next < 8);  // only the few on the screen move
        if (i - next < 8) StartRoutine(MoveCardTo(card, i - next, true));
    }
}

Routine WT_RewardView::MoveCardTo(Ref<WT_RewardCard> card, int moveTo, bool animated) const {
    if (moveTo < 0 || moveTo >= static_cast<int>(cards.size())) {
        card->Owner().SetLocalPosition(Slot(0));
        card->Owner().SetActive(false);
        co_return;
    }
    const Vec2 target = Slot(moveTo);
    // The card is tested before each step because it may be destroyed while the routine waits for
    // a frame.
    for (float t = 0; animated && t < 1 && card; t += Time::Delta() / moveTime) {
        const Vec2 from = card->Owner().LocalPosition();
        // Takes the share t of the distance still left, not of the whole way, so the movement is
        // not even: at t = 0.5 a single frame covers half of what remains. The line after the loop
        // sets the exact slot.
        card->Owner().SetLocalPosition(from + (target - from) * std::clamp(t, 0.0f, 1.0f));
        co_await NextFrame();
    }
    if (card) card->Owner().SetLocalPosition(target);
}

void WT_RewardView::OnEnable() {
    ShopItem::OnItemPurchaseBeganEvent->Add(*this, &WT_RewardView::OnIAPPurchaseBegan);
}

void WT_RewardView::OnDisable() {
    ShopItem::OnItemPurchaseBeganEvent->Remove(*this);
}

void WT_RewardView::OnIAPPurchaseBegan(ProductID productID) {
    // Hands the purchase that a shop entry announced to the store. It is heard only while the view
    // is enabled, and without an IAPManager nothing is passed on.
    if (IAPManager::Instance) IAPManager::Instance->OnPurchaseClicked(productID);
}

int WeeklyTreasure::Current() {
    // The upper bound is cardCount itself, one past the last card, and means that the whole path
    // has been claimed. A stored value outside the range is drawn to the nearer end.
    return std::clamp(Prefs::GetInt(currentKey, 0), 0, cardCount);
}

void WeeklyTreasure::SetCurrent(int current) {
    Prefs::SetInt(currentKey, current);
    Prefs::Flush();
}

DateTime WeeklyTreasure::LoadExpireDate() {
    // Whatever its name says, neverExpired is a moment long past. A first run or an unreadable
    // date therefore counts as expired, and RenewIfExpired begins a new week.
    const auto stored = DateTime::Parse(Prefs::GetString(expireKey, neverExpired));
    return stored ? *stored : *DateTime::Parse(neverExpired);
}

bool WeeklyTreasure::IsExpired(DateTime end) {
    return end < DateTime::Now();
}

DateTime WeeklyTreasure::RequestNewExpireDate() {
    const DateTime today = DateTime::Today();
    // Thursday is 4. On a Thursday no days are added and the path ends that same evening; on a
    // Friday (4 - 5 + 7) % 7 gives 6 days.
    const int dayOfWeek = static_cast<int>(today.Weekday());
    // Friday and Saturday look ahead to the next Thursday, not back to the one just past.
    return today.AddDays((4 - dayOfWeek + 7) % 7) + TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59);
}

void WeeklyTreasure::SaveExpireDate(DateTime end) {
    Prefs::SetString(expireKey, end.ToString());
    Prefs::Flush();
}

// Does more than read: once the end has passed it stores the next one and sends the path back to
// card 0. The popup and the map's button both call it, and the later caller finds a valid date and
// changes nothing. Chests already owed are left as they are.
DateTime WeeklyTreasure::RenewIfExpired() {
    DateTime end = LoadExpireDate();
    if (!IsExpired(end)) return end;
    end = RequestNewExpireDate();
    SaveExpireDate(end);
    SetCurrent(0);
    return end;
}

namespace {

// Only looks the reward up and grants nothing. A place outside the path gives an empty reward.
CardReward RewardAt(int id) {
    CardReward reward;
    if (id < 0 || id >= WeeklyTreasure::cardCount) return reward;
    const auto add = [&reward](ItemID item, int count) { reward.items.push_back({item, count}); };
    const auto grantBlock = [&add](int offset, int k) {
        // Indexed by k, which runs from 0 to 5. These sums have to match the ones that
        // PaidContents puts on the cards.
        constexpr int bigCoins[] = {3000, 5000, 10000, 25000, 50000, 100000};
        switch (offset) {
            case 0:
                add(ItemID::simplebomb, k + 1);
                add(ItemID::coin, bigCoins[k]);
                add(ItemID::glove, k + 1);
                break;
            case 1:
                add(ItemID::coin, 200 + 100 * k);
                break;
            case 2:
                add(ItemID::linebomb, k + 2);
                add(ItemID::simplebomb, k + 2);
                add(ItemID::rainbow, k + 2);
                break;
            case 3:
                add(ItemID::glove, k + 1);
                break;
            case 4:
                add(ItemID::crossbomb, k + 1);
                break;
            default:
                add(ItemID::firework, k + 1);
                break;
        }
    };
    switch (id) {
        case 0:
            add(ItemID::glove, 1);
            return reward;
        case 1:
            add(ItemID::coin, 100);
            return reward;
        case 2:
            reward.chests = 1;
            return reward;
        case 3:
            // An empty reward is still a valid claim: OnRewarded moves the place on.
            return reward;
        case 36:
            add(ItemID::coin, 1000);
            return reward;
        default:
            break;
    }
    if (id < 34) {
        // From card 4 on, six cards form a block, and the block's number k raises the amounts.
        // Card 17 has offset 13 % 6 = 1 and k = 13 / 6 = 2, so it gives 200 + 100 * 2 = 400 coins.
        grantBlock((id - 4) % 6, (id - 4) / 6);
    } else if (id <= 35) {
        // Card 34 opens the last block with offset 0. Card 35 skips to offset 2, since the coins
        // of offset 1 are given by card 36, which has its own case above.
        grantBlock(id - 34 + (id == 35 ? 1 : 0), 5);
    } else {
        grantBlock(id - 34, 5);  // 37 hammers, 38 cross bombs, 39 bombs, six of each
    }
    return reward;
}

}  // namespace

int WeeklyTreasure::SaveReward(int id) {
    const CardReward reward = RewardAt(id);
    // Grants without looking at the place or moving it, and does not record the chests as owed:
    // they are only returned to the caller.
    Player::Grant(reward.items);
    return reward.chests;
}

std::string WeeklyTreasure::CountdownText(DateTime end, DateTime now) {
    return TimeExtension::CountdownText(end - now);
}

bool WeeklyTreasure::OnRewarded(int id) {
    const int current = Current();
    // Only the next card, and only once: a second tap finds the place already moved on.
    if (id != current || current >= cardCount) return false;
    // The card's items, its chests owed and the new place, all in one write.
    const CardReward reward = RewardAt(id);
    // The lambda holds `reward` by reference, so it must run before this function returns.
    Player::Grant(reward.items, [&reward, current] {
        BoosterGiftBoxInMain::Owe(reward.chests);
        Prefs::SetInt(currentKey, current + 1);
    });
    chestboxCount += reward.chests;
    // The claim is complete by now. With the popup closed only the animation is left out, and the
    // next Show lays the cards out by the stored place.
    if (IsActiveAndEnabled() && view) view->StartRoutine(view->Reward(id));
    return true;
}

void WeeklyTreasure::Fields(FieldList& fields) {
    fields("timerText", timerText)("doneText", doneText)("view", view)("dataRaw", dataRaw);
}

void WeeklyTreasure::OnCreate() {
    main = Ref(this);
    IAPManager::OnPurchasedProductEvent->Add(*this, &WeeklyTreasure::OnPurchased);
    // Once the path fades out for its chests, its cards are no longer there to tap; a purchase still counts.
    WT_RewardCard::onRewarded->Add(*this, [this](int id) {
        if (!hiding) OnRewarded(id);
    });
}

void WeeklyTreasure::OnDestroy() {
    IAPManager::OnPurchasedProductEvent->Remove(*this);
    WT_RewardCard::onRewarded->Remove(*this);
    // Cleared only while it still points here, so that another instance that has taken over keeps
    // its place.
    if (*main == this) main = Ref<WeeklyTreasure>();
}

void WeeklyTreasure::OnPurchased(ProductID product) {
    // A purchase may be reported after the popup has closed: it is the current card's all the same.
    LoadData();
    const int current = Current();
    // Measured against the list, not cardCount, because the card is read from it on the next line.
    if (current >= static_cast<int>(data.list.size())) return;
    const RewardItem& card = data.list[static_cast<std::size_t>(current)];
    if (card.IsPaid() && WT_RewardCard::GetIAPProduectID(card.Type()) == product) OnRewarded(current);
}

void WeeklyTreasure::LoadData() {
    // A filled list ends this early, so the cards are built once and later openings only arrange
    // them anew. If reading or parsing throws, the list stays empty and the next call tries again.
    if (!data.list.empty()) return;
    const auto text = Resources::Read(dataRaw);
    if (!text) throw std::runtime_error(fmt::format("no card list \"{}\"", dataRaw));
    data = RewardData::Parse(*text);
    if (!view) return;
    view->CreateCards();
    view->InitCardsWithData();
}

void WeeklyTreasure::OnEnable() {
    // No opening sound of its own: the cards make theirs.
    hiding = false;
    StartRoutine(Show());
}

Routine WeeklyTreasure::Show() {
    LoadData();
    // Comes before Current() is read, since a renewal puts the place back to 0.
    endDate = RenewIfExpired();
    Log::Info("loaded. current card [{}]", Current());
    view->Show(Current());
    // Chests that an earlier opening left unopened, or that were claimed as the game quit, open at this close.
    chestboxCount = BoosterGiftBoxInMain::Owed();
    co_await Seconds(0.25f);
}

void WeeklyTreasure::OnUpdate() {
    doneText->SetActive(Current() >= cardCount);
    // Only the text changes here. An end that passes while the popup is open is acted on by the
    // next Show or by the map's button.
    timerText->text = CountdownText(endDate, DateTime::Now());
}

Routine WeeklyTreasure::Hide() {
    // A second call while the chests are opening ends here, so the loop below runs once; OnEnable
    // resets the flag.
    if (std::exchange(hiding, true)) co_return;
    // The chests won here open one after another as the popup goes, over the path faded out.
    if (const auto group = GetComponent<CanvasGroup>()) group->opacity = 0;
    while (chestboxCount > 0) {
        --chestboxCount;
        BoosterGiftBoxInMain::Show();
        // Gives the chest a frame to begin playing or loading. Tested at once, the condition could
        // still be false, and the next chest would open over this one.
        co_await NextFrame();
        co_await While([] {
            return *BoosterGiftBoxInMain::Playing || Scenes::IsLoading(chestScene) || Scenes::IsLoaded(chestScene);
        });
    }
    HidePanel();
}

void WeeklyTreasureButton::Fields(FieldList& fields) {
    fields("timerText", timerText);
}

void WeeklyTreasureButton::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, &WeeklyTreasureButton::OnClicked);
}

void WeeklyTreasureButton::OnEnable() {
    endDate = WeeklyTreasure::RenewIfExpired();
}

void WeeklyTreasureButton::OnUpdate() {
    // Compares the date held in memory, so Prefs is read only once the end has passed. This also
    // begins the new week while the map stays open.
    if (WeeklyTreasure::IsExpired(endDate)) endDate = WeeklyTreasure::RenewIfExpired();
    timerText->text = WeeklyTreasure::CountdownText(endDate, DateTime::Now());
}

void WeeklyTreasureButton::OnClicked() {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(WeeklyTreasure::panelName, true);
}
