/*
 * Checks the weekly treasure path: forty cards claimed strictly in order, some paid for, some
 * holding chests, all starting again each week. The place on the path and the week's end live in
 * Prefs and the items in CurrentUser, so tests take a Bag before and after a step and compare the
 * difference. OpenPath brings the popup up in a simulated game; closing it opens the chests won,
 * which pay coins of their own, so it matters whether a Bag is taken before or after a close.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/data/resources.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "features/rewards/booster_gift_box.h"
#include "features/weekly/weekly_treasure.h"
#include "features/whole_game.h"
#include "playtest/game_driver.h"
#include "services/purchases/iap_manager.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

std::int64_t LocalMilliseconds(DateTime local) {
    return local.UnixSeconds() * 1000;  // the simulated device keeps UTC
}

// The seven item counts watched by these tests. A test names only the fields it expects; the
// others stay 0, so an unexpected grant of one of these also fails the comparison.
struct Bag {
    int coins = 0, hammers = 0, bombs = 0, crossBombs = 0, lineBombs = 0, simpleBombs = 0, rainbows = 0;

    // The values follow the order of the fields. Hammers are kept as glove and bombs as firework.
    static Bag Now() {
        CurrentUser& user = *CurrentUser::main;
        return {user.Item(ItemID::coin),      user.Item(ItemID::glove),    user.Item(ItemID::firework),
                user.Item(ItemID::crossbomb), user.Item(ItemID::linebomb), user.Item(ItemID::simplebomb),
                user.Item(ItemID::rainbow)};
    }
    Bag operator-(const Bag& b) const {
        return {coins - b.coins,         hammers - b.hammers,         bombs - b.bombs,      crossBombs - b.crossBombs,
                lineBombs - b.lineBombs, simpleBombs - b.simpleBombs, rainbows - b.rainbows};
    }
    friend bool operator==(const Bag&, const Bag&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Bag& b) {
        return out << b.coins << " coins, " << b.hammers << " hammers, " << b.bombs << " bombs, " << b.crossBombs
                   << " cross, " << b.lineBombs << " line, " << b.simpleBombs << " simple, " << b.rainbows
                   << " rainbows";
    }
};

/// What a card of the list shows, as the same bag.
Bag Shown(const WeeklyTreasure::RewardItem& card) {
    using T = WeeklyTreasure::RewardType;
    if (card.IsPaid()) {
        // Turns the product into its place from 1 to 6, which needs the product ids to be
        // consecutive: WeeklyTreasure3 gives 3, so 10000 coins, 3 hammers and 3 simple bombs.
        const int each = static_cast<int>(WT_RewardCard::GetIAPProduectID(card.Type())) -
                         static_cast<int>(ProductID::WeeklyTreasure1) + 1;
        constexpr int coins[] = {3000, 5000, 10000, 25000, 50000, 100000};
        return {.coins = coins[each - 1], .hammers = each, .simpleBombs = each};
    }
    switch (card.Type()) {
        case T::Hammer:
            return {.hammers = card.count};
        case T::Coin:
            return {.coins = card.count};
        case T::CrossBomb:
            return {.crossBombs = card.count};
        case T::Lamp:
            return {.bombs = card.count};
        case T::Booster:
            return {.lineBombs = card.count, .simpleBombs = card.count, .rainbows = card.count};
        default:
            return {};
    }
}

// Finds the panel by name even while it is closed, so tests can still read it then.
WeeklyTreasure& Popup() {
    return *UIAssistant::main->FindPanel(WeeklyTreasure::panelName)->GetComponent<WeeklyTreasure>();
}

/// The path opened from its map button, the day's popups taken.
struct OpenPath {
    explicit OpenPath(std::int64_t now = SimulatedClock::defaultStart) : game({.nowUtcMilliseconds = now}) {
        EnterTheMap(game);
        PassTheDailyPopups(game);
        Open();
    }
    void Open() {
        game.Tap("WeeklyTreasureButton");
        game.Wait(0.5f);
    }
    /// Closes the path; each chest won in it opens as it goes, and is claimed.
    void Close() {
        game.Tap("WeeklyTreasure/Close");
        game.Wait(1);
        // Playing is true while a chest is up. The wait at the end of each round gives the next
        // chest time to appear before the flag is read again, so several are claimed one after
        // another.
        while (*BoosterGiftBoxInMain::Playing) {
            game.Wait(3);
            game.Tap("Buttons/Claim");
            game.Wait(2.5f);
        }
    }
    std::vector<int> ShownCards() {
        std::vector<int> shown;
        for (const auto& card : Popup().view->cards)
            if (card->Owner().ActiveSelf()) shown.push_back(card->id);
        return shown;
    }
    GameDriver game;
};

}  // namespace

// Thursday the 18th still belongs to the week ending that night; Friday the 19th already runs to
// the 25th.
TEST(WeeklyTreasure, TheWeekEndsOnTheComingThursdayNightEvenFromAFridayOrSaturday) {
    // Sunday 14 March 2027 to Saturday 20 March, each at 10:00.
    const std::pair<int, int> days[] = {{14, 18}, {15, 18}, {17, 18}, {18, 18}, {19, 25}, {20, 25}};
    for (const auto& [day, thursday] : days) {
        TestApp app({.clock = std::make_shared<SimulatedClock>(LocalMilliseconds({2027, 3, day, 10}))});
        const DateTime end = WeeklyTreasure::RequestNewExpireDate();
        EXPECT_EQ(end, DateTime(2027, 3, thursday, 23, 59, 59)) << "on the " << day;
        EXPECT_FALSE(WeeklyTreasure::IsExpired(end)) << "on the " << day;
    }
}

TEST(WeeklyTreasure, AnExpiredOrUnreadableWeekStartsAgainAtTheFirstCardAndStoresIt) {
    TestApp app;  // a Wednesday
    // Among these are a word that is no date, a 30 February and a date already past; all are
    // treated alike.
    for (const char* stored : {"", "garbage", "02/30/2027 10:00:00", "03/09/2027 23:59:59"}) {
        Prefs::SetString(WeeklyTreasure::expireKey, stored);
        WeeklyTreasure::SetCurrent(7);
        EXPECT_EQ(WeeklyTreasure::RenewIfExpired(), DateTime(2027, 3, 11, 23, 59, 59)) << stored;
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Prefs::GetInt(WeeklyTreasure::currentKey, -1), 0) << stored;
        EXPECT_EQ(Prefs::GetString(WeeklyTreasure::expireKey), "03/11/2027 23:59:59");
    }
    WeeklyTreasure::SetCurrent(7);
    WeeklyTreasure::RenewIfExpired();
    EXPECT_EQ(WeeklyTreasure::Current(), 7) << "a week still running goes on";
}

TEST(WeeklyTreasure, EveryCardShowsWhatItsPlaceGrants) {
    GameDriver game;
    EnterTheMap(game);
    const auto list = WeeklyTreasure::RewardData::Parse(*Resources::Read("settings/weekly_treasure.json")).list;
    ASSERT_EQ(list.size(), 40u);
    for (int id = 0; id < 40; ++id) {
        const Bag before = Bag::Now();
        // Grants by place without the popup; chests are returned as a number, since they do not
        // show in the bag.
        const int chests = WeeklyTreasure::SaveReward(id);
        const WeeklyTreasure::RewardItem& card = list[static_cast<std::size_t>(id)];
        EXPECT_EQ(chests, card.Type() == WeeklyTreasure::RewardType::Chestbox ? 1 : 0) << "card " << id;
        EXPECT_EQ(Bag::Now() - before, Shown(card)) << "card " << id;
    }
    // Paid cards come every sixth place from 4; card 16 is the third, hence the third product.
    const std::vector<int> paid = {4, 10, 16, 22, 28, 34};
    for (int id = 0; id < 40; ++id)
        EXPECT_EQ(list[static_cast<std::size_t>(id)].IsPaid(), std::ranges::count(paid, id) == 1) << "card " << id;
    EXPECT_EQ(WT_RewardCard::GetIAPProduectID(list[16].Type()), ProductID::WeeklyTreasure3);
    // Coin is not for sale, yet it maps to the first product, so IsPaid has to be asked before the
    // product means anything.
    EXPECT_EQ(WT_RewardCard::GetIAPProduectID(WeeklyTreasure::RewardType::Coin), ProductID::WeeklyTreasure1);
}

TEST(WeeklyTreasure, CardsWriteTheirCountsAsTheirKindDoes) {
    OpenPath path;
    const auto text = [](int card, const char* label) {
        return Popup().view->cards[static_cast<std::size_t>(card)]->Owner().Find(label)->GetComponent<Label>()->text;
    };
    EXPECT_EQ(text(0, "root/Reward/Count"), "x<size=56>1</size>");
    EXPECT_EQ(text(1, "root/Reward/Count"), "+100");
    // A card of no coins grants nothing: it shows a free step, with no pile and no count.
    const auto shown = [](int card, const char* part) {
        return Popup().view->cards[static_cast<std::size_t>(card)]->Owner().Find(part)->ActiveSelf();
    };
    EXPECT_TRUE(shown(3, "root/Reward/Step"));
    EXPECT_FALSE(shown(3, "root/Reward/Icon") || shown(3, "root/Reward/Count"));
    EXPECT_TRUE(shown(1, "root/Reward/Icon") && !shown(1, "root/Reward/Step"));
    EXPECT_EQ(text(22, "root/Reward/coin/count"), "+25000");
    EXPECT_EQ(text(22, "root/Reward/hammer/count"), "x<size=56>4</size>");
    // A booster card holds three kinds of bomb, each as many as its count.
    for (const char* bomb : {"Line", "Simple", "Rainbow"})
        EXPECT_EQ(text(6, fmt::format("root/Reward/{}/Count", bomb).c_str()), "x<size=56>2</size>") << bomb;
    EXPECT_TRUE(Popup().view->cards[2]->rewardObj->GetComponentsInChildren<Label>().empty()) << "a chest has no count";
}

TEST(WeeklyTreasure, ACardListThatCannotBeReadSaysWhere) {
    EXPECT_THROW(WeeklyTreasure::RewardData::Parse("[]"), std::invalid_argument);
    try {
        // The second entry differs only in its small h, so type names are matched by case.
        // Counting starts at 0, which makes it card 1 in the message.
        WeeklyTreasure::RewardData::Parse(
            R"({"list": [{"type": "Hammer", "count": 1}, {"type": "hammer", "count": 1}]})");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("card 1"));
    }
}

TEST(WeeklyTreasure, OnlyTheCurrentCardIsClaimedAndOnlyOnceWithItsPlaceStoredAtOnce) {
    OpenPath path;
    // The reference is used again after closing and reopening, so it relies on the popup object
    // living on while hidden.
    WeeklyTreasure& popup = Popup();
    const Bag before = Bag::Now();
    EXPECT_FALSE(popup.OnRewarded(1)) << "not yet its turn";
    EXPECT_TRUE(popup.OnRewarded(0));
    EXPECT_EQ(Prefs::GetInt(WeeklyTreasure::currentKey), 1) << "stored with the grant";
    EXPECT_FALSE(popup.OnRewarded(0)) << "a second tap";
    EXPECT_EQ(Bag::Now() - before, Bag{.hammers = 1});
    path.game.Wait(0.2f);
    EXPECT_TRUE(FindObjectOfType<WT_RewardItemAnimation>()) << "the reward rises out of its card";
    path.game.Wait(1.2f);
    EXPECT_FALSE(FindObjectOfType<WT_RewardItemAnimation>()) << "and goes";
    path.Close();
    path.Open();
    EXPECT_FALSE(popup.OnRewarded(0)) << "after a quick close";
    EXPECT_EQ(Bag::Now() - before, Bag{.hammers = 1});
}

TEST(WeeklyTreasure, APurchaseReportedWhileThePopupIsClosedGrantsTheCurrentPaidCardOnce) {
    OpenPath path;
    // Four claims bring the path to card 4, the first one for sale. They include the chest of card
    // 2, which Close opens, so the bag is taken only afterwards.
    for (int i = 0; i < 4; ++i) Popup().OnRewarded(i);
    path.Close();
    EXPECT_FALSE(IsShown(WeeklyTreasure::panelName));
    const Bag before = Bag::Now();
    IAPManager::OnPurchasedProductEvent->Invoke(ProductID::WeeklyTreasure2);  // not this card's
    IAPManager::OnPurchasedProductEvent->Invoke(ProductID::WeeklyTreasure1);
    // The first report moved the path to card 5, which is not for sale, so the repeat matches
    // nothing.
    IAPManager::OnPurchasedProductEvent->Invoke(ProductID::WeeklyTreasure1);
    EXPECT_EQ(Bag::Now() - before, (Bag{.coins = 3000, .hammers = 1, .simpleBombs = 1}));
    EXPECT_EQ(WeeklyTreasure::Current(), 5);
}

TEST(WeeklyTreasure, APaidCardIsBoughtFromItsButtonAndGrantedOnce) {
    OpenPath path;
    for (int i = 0; i < 4; ++i) Popup().OnRewarded(i);
    // From here the purchase goes through the card's button and the purchase sheet, where the test
    // above reports it by hand.
    path.game.Wait(3);
    const Bag before = Bag::Now();
    path.game.Tap("c_4/Button");
    path.game.Tap("PurchaseSheet/Buy");
    path.game.Wait(1);
    EXPECT_EQ(WeeklyTreasure::Current(), 5);
    EXPECT_EQ(Bag::Now() - before, (Bag{.coins = 3000, .hammers = 1, .simpleBombs = 1}));
}

TEST(WeeklyTreasure, ChestsWonInOneOpeningOpenAsItCloses) {
    OpenPath path;
    Popup().OnRewarded(0);
    Popup().OnRewarded(1);
    Popup().OnRewarded(2);
    EXPECT_EQ(Popup().chestboxCount, 1);
    Popup().chestboxCount = 2;  // as after a second chest card
    const Bag before = Bag::Now();
    path.game.Tap("WeeklyTreasure/Close");
    for (int chest = 1; chest <= 2; ++chest) {
        path.game.WaitUntil([] { return *BoosterGiftBoxInMain::Playing; }, "a chest");
        EXPECT_TRUE(IsShown(WeeklyTreasure::panelName)) << "the path waits for its chests";
        // A player who has won no level finds 100 coins in a chest, granted as it opens.
        EXPECT_EQ(Bag::Now() - before, Bag{.coins = 100 * chest});
        path.game.Wait(3);
        path.game.Tap("Buttons/Claim");
        path.game.WaitUntil([] { return !*BoosterGiftBoxInMain::Playing; }, "the chest to go");
    }
    path.game.Wait(0.5f);
    EXPECT_FALSE(IsShown(WeeklyTreasure::panelName));
    EXPECT_EQ(Bag::Now() - before, Bag{.coins = 200});
    // Back to 0, or the next close would open the same chests again.
    EXPECT_EQ(Popup().chestboxCount, 0);
}

TEST(WeeklyTreasure, ThePathShowsEveryCardFromTheCurrentOneOnAndNoneOnceAllAreClaimed) {
    OpenPath path;
    for (int i = 0; i < 5; ++i) Popup().OnRewarded(i);
    path.game.Wait(3);
    path.Close();
    path.Open();
    const auto& cards = Popup().view->cards;
    // The path winds: 5 and 6 run left to right, 7 and 8 come back right to left one row of 322
    // lower, and 9 starts the third row on the left.
    const std::pair<int, Vec2> slots[] = {
        {5, {88, 0}}, {6, {490, 0}}, {7, {490, -322}}, {8, {88, -322}}, {9, {88, -644}}};
    for (const auto& [id, at] : slots) EXPECT_EQ(cards[static_cast<std::size_t>(id)]->Owner().LocalPosition(), at);
    EXPECT_EQ(path.ShownCards().front(), 5);
    EXPECT_EQ(path.ShownCards().size(), 35u);

    // A new week: the cards passed last week come back.
    path.Close();
    // Two days pass the Thursday night on which the week ends, so reopening starts again at card
    // 0.
    path.game.machine.clock->MoveDate(2 * 24 * 3600);
    path.Open();
    EXPECT_EQ(path.ShownCards().size(), 40u);
    EXPECT_TRUE(Popup().OnRewarded(0));

    // 40 is one past the last card: the view must show none, and a claim must be refused instead
    // of reaching beyond the list.
    WeeklyTreasure::SetCurrent(40);
    Popup().view->Show(40);
    EXPECT_TRUE(path.ShownCards().empty());
    EXPECT_FALSE(Popup().OnRewarded(40));
}

// From a day up, days and hours are shown, below that a clock: 200 minutes read 03:20:00. A moment
// already past stays at zero instead of going negative.
TEST(WeeklyTreasure, TheCountdownReadsAsEveryOtherCountdown) {
    const DateTime now(2027, 3, 10, 12);
    EXPECT_EQ(WeeklyTreasure::CountdownText(now.AddDays(2).AddHours(5), now), "2d 5h");
    EXPECT_EQ(WeeklyTreasure::CountdownText(now + TimeSpan::FromMinutes(200), now), "03:20:00");
    EXPECT_EQ(WeeklyTreasure::CountdownText(now.AddSeconds(-1), now), "00:00:00");
}

TEST(WeeklyTreasure, AChestClaimedIsOpenedOnceHoweverThePathGoes) {
    // Taken away without its close, the path opens the chest at its next close.
    {
        OpenPath path;
        for (int i = 0; i <= 2; ++i) Popup().OnRewarded(i);  // a hammer, 100 coins, a chest
        // Hides the panel without its Close button, so the step that opens chests does not run and
        // the chest stays owed.
        UIAssistant::main->SetPanelVisible(WeeklyTreasure::panelName, false, true);
        path.game.Wait(1);
        ASSERT_FALSE(*BoosterGiftBoxInMain::Playing);
        const Bag before = Bag::Now();
        path.Open();
        path.Close();
        EXPECT_EQ(Bag::Now() - before, Bag{.coins = 100}) << "a player who has won no level finds 100 coins";
        path.Open();
        path.Close();
        EXPECT_EQ(Bag::Now() - before, Bag{.coins = 100}) << "and only once";
    }
    // Quitting with the path open: the chest is paid at the next start, once.
    {
        OpenPath path;
        for (int i = 0; i <= 2; ++i) Popup().OnRewarded(i);
        const Bag before = Bag::Now();
        // The claim was never followed by a close, so the chest has to survive in storage and be
        // paid during the next start.
        path.game.Restart();
        EnterTheMap(path.game);
        EXPECT_EQ(Bag::Now() - before, Bag{.coins = 100});
        path.Open();
        path.Close();
        EXPECT_EQ(Bag::Now() - before, Bag{.coins = 100});
    }
}

TEST(WeeklyTreasure, ACardsItemsAndTheNextPlaceAreStoredTogether) {
    OpenPath path;
    WeeklyTreasure::SetCurrent(22);  // 4 simple bombs, 25000 coins and 4 hammers
    const Bag before = Bag::Now();
    // Gathers the stored values seen while the claim runs. The ASSERT inside leaves only the
    // lambda, so the bag is checked again after it.
    const auto stored = StoredAlong(path.game, [] { ASSERT_TRUE(Popup().OnRewarded(22)); });
    ASSERT_EQ(Bag::Now() - before, (Bag{.coins = 25000, .hammers = 4, .simpleBombs = 4}));
    // With nothing gathered, the loop would pass without checking anything.
    ASSERT_FALSE(stored.empty());
    for (const PrefValues& values : stored) {
        const StoredProfile profile(values);
        // Each stored state must be wholly before or wholly after the claim: once the place reads
        // 23 all three items must be in, and until then none, or a stop there would lose or repeat
        // the reward.
        const bool moved = StoredInt(values, WeeklyTreasure::currentKey) == 23;
        EXPECT_EQ(profile.Item(ItemID::coin), moved ? before.coins + 25000 : before.coins);
        EXPECT_EQ(profile.Item(ItemID::glove), moved ? before.hammers + 4 : before.hammers);
        EXPECT_EQ(profile.Item(ItemID::simplebomb), moved ? before.simpleBombs + 4 : before.simpleBombs);
    }
}

TEST(WeeklyTreasure, ACardTappedWhileThePathFadesForItsChestsClaimsNothing) {
    OpenPath path;
    for (int i = 0; i <= 2; ++i) Popup().OnRewarded(i);
    path.game.Tap("WeeklyTreasure/Close");
    path.game.WaitUntil([] { return *BoosterGiftBoxInMain::Playing; }, "the chest");
    // Fires the event by hand; the path is still shown behind the chest, yet the place must stay
    // at 3.
    WT_RewardCard::onRewarded->Invoke(3);  // the next card, unseen under the chest
    EXPECT_EQ(WeeklyTreasure::Current(), 3);
    // Card 3 is not for sale, so a purchase of the first product has no card to pay for yet.
    IAPManager::OnPurchasedProductEvent->Invoke(ProductID::WeeklyTreasure1);  // not yet its turn
    EXPECT_EQ(WeeklyTreasure::Current(), 3);
}
