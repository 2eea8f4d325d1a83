#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "services/purchases/product_id.h"
#include "services/purchases/shop_item.h"
#include "shell/pages/popup.h"

class Button;
class ClipPlayer;
class Label;
class WeeklyTreasure;

/// What a card of the path shows. Only the card's place on the path decides what it grants.
struct WeeklyTreasureCard {
    enum class RewardType { Hammer, Coin, Chestbox, IAP1, Booster, CrossBomb, Lamp, IAP2, IAP3, IAP4, IAP5, IAP6 };

    RewardType type = RewardType::Hammer;
    int count = 0;

    bool IsPaid() const;

    /// The 40 cards in path order; throws with the entry's place when one cannot be read.
    static std::vector<WeeklyTreasureCard> ParseList(const std::string& json);
};

/// The reward a card shows: the counts on its labels, or the contents of a paid card.
class WT_RewwardItem final : public Component {
public:
    void Init(const WeeklyTreasureCard& item);
    /// "x<size=56>2</size>"; nothing without a label.
    static void SetBombCount(Label* label, int count);
    /// "+100"; nothing without a label.
    static void SetCoin(Label* label, int count);
    /// The coins, simple bombs and hammers that a paid card of this kind holds.
    void SetIAP(WeeklyTreasureCard::RewardType kind);
};

/// The shop entry of a paid card: its price from the store, its button asking for the product, and the card's claim
/// once the store reports the product bought.
class WT_IAP final : public ShopItem {
public:
    std::function<void()> onRewarded = [] {};

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnIAPPurchased(ProductID id);
};

/// A copy of a claimed card's reward that plays its clip once and then goes.
class WT_RewardItemAnimation final : public Component {
public:
    void Fields(FieldList& fields) override;
    Routine Get();

    bool killOnComplete = true;
    bool playOnAwake = true;

private:
    void OnStart() override;
};

/// One card: its reward's picture and count, a lock until it is the next to claim, and a button to claim or buy it.
class WT_RewardCard final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The product that buys a paid card of this kind: WeeklyTreasure1 for IAP1 and any kind that is not for sale.
    static ProductID GetIAPProduectID(WeeklyTreasureCard::RewardType type);

    /// A free card's claim, with its id.
    static inline PerRun<Event<int>> onRewarded;

    void Init(int cardId, const WeeklyTreasureCard& item);
    /// Whether this is the card to claim next: it is unlocked and bobs, the others rest.
    void SetStatus(bool active);
    /// The claimed reward rises out of the card.
    void Get();
    void Unlock();
    /// A paid card shows its price once the store knows it.
    void RefreshPrice();

    int id = 0;
    Vec2 originalPosition;
    Ref<SceneObject> locked;
    Ref<Label> btnText;
    Ref<Button> button;
    Ref<SceneObject> claimed;
    std::optional<ProductID> productID;  ///< Only for a paid card.
    Ref<WT_IAP> iap;                     ///< Only for a paid card.

private:
    void OnCreate() override;
    void OnClicked();
    void OnFreeClicked();
    void ShowRewardLeaving();
    ClipPlayer* Anim();
};

/// Lays the 40 cards out in a zig-zag of two columns, keeps the next one on top and moves the path on after a claim.
class WT_RewardView final : public Component {
public:
    static constexpr int cardCount = 40;

    void Fields(FieldList& fields) override;

    void CreateCards(const std::vector<WeeklyTreasureCard>& list);
    /// Every card from the current one on, in its slot; those behind are hidden, and at the end of the path all are.
    void Show(int current);
    /// The claimed card shows its reward, the next unlocks and the path moves up one slot.
    Routine Reward(int claimed);

    static Vec2 Slot(int index);

    std::string cardTemplate;
    Ref<SceneObject> content;
    std::vector<Ref<WT_RewardCard>> cards;

    /// To slot `moveTo` of the layout, at once or gliding there; a card with no slot is put away.
    Routine MoveCardTo(Ref<WT_RewardCard> card, int moveTo, bool animated);
    /// A paid card's button asks for its product through the shop's event; the view passes it on to the store.
    void OnIAPPurchaseBegan(ProductID productID);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A path of 40 cards claimed one after another through the week: free ones by a tap, paid ones by a purchase. Every
/// Thursday night the path starts again at its first card.
class WeeklyTreasure final : public BasePopup {
public:
    static constexpr const char* panelName = "WeeklyTreasure";
    static constexpr const char* currentKey = "WeeklyTreasure";
    static constexpr const char* expireKey = "WeeklyTreasureExpireDate";

    /// The place of the card to claim next, 0 to 40.
    static int Current();
    static void SetCurrent(int current);

    /// The stored expiry, local time; one that cannot be read is the long past.
    static DateTime LoadExpireDate();
    static bool IsExpired(DateTime endDate);
    /// The coming Thursday at 23:59:59 local time, or today's when it is Thursday.
    static DateTime RequestNewExpireDate();
    static void SaveExpireDate(DateTime endDate);
    /// A week that has run out starts again: a new expiry and the first card, both stored. Answers the expiry.
    static DateTime RenewIfExpired();

    /// Grants the card at this place; answers the chests it holds, which open when the popup closes.
    static int SaveReward(int id);

    /// "2D 5H" with a day or more left, "3H 20M" below, "00:00" once expired.
    static std::string CountdownText(DateTime endDate, DateTime now);

    /// Claims the card at this place when it is the next one, once: grant and new place are stored together.
    bool OnRewarded(int id);

    static inline PerRun<Ref<WeeklyTreasure>> main;

    void Fields(FieldList& fields) override;
    Routine Show() override;
    Routine Hide() override;

    Ref<Label> timerText;
    Ref<SceneObject> doneText;  ///< Shown once every card is claimed.
    Ref<WT_RewardView> view;
    std::string dataRaw;  ///< The card list's file.
    DateTime endDate;
    int chestboxCount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnPurchased(ProductID product);
    void LoadData();

    std::vector<WeeklyTreasureCard> data;
    bool hiding = false;
};

/// The map's way to the path, with the time left in the week.
class WeeklyTreasureButton final : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnClicked();

    Ref<Label> timerText;
    DateTime endDate;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

namespace WeeklyTreasureUtil {
inline bool IsAvaiable() {
    return true;
}
}  // namespace WeeklyTreasureUtil
