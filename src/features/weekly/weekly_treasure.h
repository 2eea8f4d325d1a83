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
class Particles;

class WT_RewardView;

/// A path of 40 cards claimed one after another through the week: free ones by a tap, paid ones by a purchase. Every
/// Thursday night the path starts again at its first card.
class WeeklyTreasure final : public BasePopup {
public:
    static constexpr const char* panelName = "WeeklyTreasure";
    static constexpr const char* currentKey = "WeeklyTreasure";
    static constexpr const char* expireKey = "WeeklyTreasureExpireDate";
    static constexpr int cardCount = 40;

    /// The kind of a card, which decides what it looks like. Only the card's place on the path decides what it grants.
    enum class RewardType { Hammer, Coin, Chestbox, IAP1, Booster, CrossBomb, Lamp, IAP2, IAP3, IAP4, IAP5, IAP6 };

    /// One card of the list: its kind by name and the count it shows.
    struct RewardItem {
        std::string type;
        int count = 0;

        /// Throws for a name that is no kind.
        RewardType Type() const;
        bool IsPaid() const;
    };

    /// The cards in path order.
    struct RewardData {
        std::vector<RewardItem> list;

        /// Throws with the entry's place when one cannot be read.
        static RewardData Parse(const std::string& text);
    };

    /// The place of the card to claim next, 0 to 40.
    static int Current();
    static void SetCurrent(int current);
    /// The card list, read at the first opening.
    const RewardData& Data() const { return data; }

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

    RewardData data;
    bool hiding = false;
};

/// The reward a card shows, made from the display of its kind: the counts on its labels, or a paid card's contents.
class WT_RewwardItem final : public Component {
public:
    void Init(const WeeklyTreasure::RewardItem& item);
    /// "x<size=56>2</size>"; nothing without a label.
    static void SetBombCount(Label* label, int count);
    /// "+100"; nothing without a label.
    static void SetCoin(Label* label, int count);
    /// The coins, simple bombs and hammers that a paid card of this kind holds, on the labels "coin/count",
    /// "simplebomb/count" and "hammer/count".
    void SetIAP(WeeklyTreasure::RewardType kind);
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

/// A copy of a claimed card's reward that plays its display's clip once and then goes.
class WT_RewardItemAnimation final : public Component {
public:
    void Fields(FieldList& fields) override;
    Routine Get();

    bool killOnComplete = true;
    bool playOnAwake = true;

private:
    void OnStart() override;
};

/// One card: its reward's display, a lock until it is the next to claim, and a button to claim or buy it.
class WT_RewardCard final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The product that buys a paid card of this kind: WeeklyTreasure1 for IAP1 and any kind that is not for sale.
    static ProductID GetIAPProduectID(WeeklyTreasure::RewardType type);

    /// A card's claim, with its id: a free card's tap, or a paid card's purchase.
    static inline PerRun<Event<int>> onRewarded;

    /// Makes the reward's display from the template of its kind under "root"; a paid card becomes a shop entry.
    void Init(const Ref<SceneObject>& template_, const WeeklyTreasure::RewardItem& item);
    /// Whether this is the card to claim next: it is unlocked and bobs, the others rest.
    void SetStatus(bool active);
    /// The claimed reward rises out of the card.
    void Get();
    void Unlock();
    /// The lock bursts open.
    void DestroyLocked() const;
    /// A paid card shows its price once the store knows it.
    void RefreshPrice() const;

    int id = 0;
    Vec2 originalPosition{};
    Ref<SceneObject> locked;
    Ref<Particles> lockedDestroyPs;
    Ref<Label> btnText;
    Ref<Button> button;
    Ref<SceneObject> claimed;
    Ref<SceneObject> rewardObj;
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
    void Fields(FieldList& fields) override;

    /// Forty blank cards in their slots, hidden until they are given their rewards.
    void CreateCards();
    /// Each card of the popup's list gets the display of its kind and shows.
    void InitCardsWithData();
    /// Every card from the current one on, in its slot; those behind are hidden, and at the end of the path all are.
    void Show(int current);
    /// The claimed card shows its reward, the next unlocks and the path moves up one slot.
    Routine Reward(int claimed);

    static Vec2 Slot(int index);
    /// The display of a kind of card; every paid kind shares one.
    Ref<SceneObject> GetRewardTemplate(WeeklyTreasure::RewardType type) const;

    Ref<SceneObject> hammerTemplate;
    Ref<SceneObject> coinTemplate;
    Ref<SceneObject> chestboxTemplate;
    Ref<SceneObject> iapTemplate;
    Ref<SceneObject> boosterTemplate;
    Ref<SceneObject> crossbombTemplate;
    Ref<SceneObject> lampTemplate;
    std::string cardTemplate;
    Ref<SceneObject> content;
    std::vector<Ref<WT_RewardCard>> cards;
    Ref<WeeklyTreasure> weeklyTreasure;

    /// To slot `moveTo` of the layout, at once or gliding there; a card with no slot is put away.
    Routine MoveCardTo(Ref<WT_RewardCard> card, int moveTo, bool animated) const;
    /// A paid card's button asks for its product through the shop's event; the view passes it on to the store.
    void OnIAPPurchaseBegan(ProductID productID);

private:
    void OnEnable() override;
    void OnDisable() override;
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
