/*
 * Plays the daily reward and the daily wheel, from their stored records up to whole games driven
 * by taps. The record tests run in a TestApp with a simulated clock and read Prefs directly; the
 * others use a GameDriver, which enters the map, waits for the popups and can restart the game.
 * DailyMap wraps that driver and tells what a visit to the map granted, by comparing the inventory
 * before and after. The reward goes by the UTC date and the wheel by the local date, so moving the
 * clock can start a new day for one and not for the other. The last tests look at every stored
 * state along the way, to see that a day is counted and paid together.
 */
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "features/daily/daily_reward_popup.h"
#include "features/daily/daily_wheel.h"
#include "features/whole_game.h"
#include "playtest/game_driver.h"
#include "shell/map/main_scene.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

constexpr double day = 24 * 60 * 60;  // seconds

// The simulated clock is set in milliseconds, while DateTime counts in seconds.
std::int64_t UtcMilliseconds(DateTime utc) {
    return utc.UnixSeconds() * 1000;
}

// Holds the four items the daily reward can give, so two snapshots can be subtracted to see a
// grant. The wheel's other prizes are not in it. Its values are written by position in the tests,
// so the order of the fields matters.
struct Inventory {
    int coins, hammers, bombs, crossBombs;

    static Inventory Now() {
        CurrentUser& user = *CurrentUser::main;
        // Hammers are stored as glove and bombs as firework. The profile must be loaded by now, as
        // it is read without a check.
        return {user.Item(ItemID::coin), user.Item(ItemID::glove), user.Item(ItemID::firework),
                user.Item(ItemID::crossbomb)};
    }
    Inventory operator-(const Inventory& before) const {
        return {coins - before.coins, hammers - before.hammers, bombs - before.bombs, crossBombs - before.crossBombs};
    }
    friend bool operator==(const Inventory&, const Inventory&) = default;
    // Lets a failed comparison print the amounts in words.
    friend std::ostream& operator<<(std::ostream& out, const Inventory& i) {
        return out << i.coins << " coins, " << i.hammers << " hammers, " << i.bombs << " bombs, " << i.crossBombs
                   << " cross bombs";
    }
};

/// The map of the whole game, entered afresh as after a level, with the day's popups taken as they come. The player
/// never wins a level, so each start of the game goes into level 1, and its pause leads to the map.
class DailyMap {
public:
    explicit DailyMap(const PlayOptions& options = {}) : game(options) {}

    /// What opening the map on this date granted; absent when no reward came.
    std::optional<Inventory> Enter(bool restart) {
        // There are three ways in: a restarted game, a change of pages within the running game,
        // and the first entry. The second leaves for another page and comes back, since the map
        // has to be opened anew to look at the date again.
        if (restart) {
            game.Restart();
            EnterTheMap(game);
        } else if (OnTheMap()) {
            UIAssistant::main->ShowPage("SpinWheel");
            game.Wait(0.5f);
            UIAssistant::main->ShowPage("LevelList");
        } else {
            EnterTheMap(game);
        }
        // Taken before the wait, because the reward is granted while the map settles and the popup
        // opens. A later snapshot would already hold it, and the difference would be zero.
        const Inventory before = Inventory::Now();
        game.Wait(1.2f);
        std::optional<Inventory> granted;
        if (IsShown(DailyRewardPopup::panelName)) {
            granted = Inventory::Now() - before;
            game.Tap("DailyReward/Ok");
            game.WaitUntil([] { return !*DailyRewardPopup::Playing; }, "the card to go");
            // These checks do not stop the method, since the ASSERT forms work only in functions
            // that return nothing.
            EXPECT_EQ(Inventory::Now() - before, *granted) << "closing the popup grants nothing more";
        }
        game.Wait(0.6f);
        EXPECT_FALSE(IsShown(DailyRewardPopup::panelName));
        PassTheStarterBundle(game);
        // The wheel may or may not open by itself, depending on the spins left. It is closed here
        // so that the next visit starts from a bare map.
        if (IsShown(DailyWheelReward::panelName)) {
            game.Tap("DailyWheelReward/Close");
            game.Wait(0.5f);
        }
        // Empty means that no popup came, which is not the same as a popup that granted nothing.
        return granted;
    }

    GameDriver game;
};

}  // namespace

TEST(DailyReward, CountsEachUtcDayOnceWhateverTheLocalDate) {
    // Twelve hours ahead of UTC: late on the 12th local time is the morning of the 12th in UTC.
    constexpr int zone = 12 * 60;
    const auto clock = std::make_shared<SimulatedClock>(UtcMilliseconds({2027, 3, 12, 1}), zone);
    TestApp app({.clock = clock});
    // Each step is added to the one before, and the clock starts at 01:00 UTC on the 12th. Twelve
    // hours later it is 13:00 UTC but already 01:00 on the 13th locally, which must not count.
    // Eleven more reach midnight UTC, which must, though the local date stays the same.
    const std::pair<double, bool> steps[] = {
        {0, true},           // nothing stored yet
        {0, false},          // the same moment
        {12 * 3600, false},  // 13:00 UTC, a new local day
        {11 * 3600, true},   // 00:00 UTC on the 13th, still the 13th locally
        {3 * day, true},     // days missed
    };
    for (const auto& [later, counts] : steps) {
        clock->MoveDate(later);
        app.Frames();
        // The call does more than ask: when it finds a new day it also notes it, which is why the
        // second step, at the same moment, gets false.
        EXPECT_EQ(DailyRewardPopup::ExistingDailyReward(), counts) << DateTime::UtcNow().ToString();
    }
    // The stamp is the moment of the last counted step, in Unix seconds as text.
    EXPECT_EQ(Prefs::GetString("lastest_daily_reward"), std::to_string(DateTime::UtcNow().UnixSeconds()));
}

TEST(DailyReward, AStampOrCountThatCannotBeReadIsNoneAtAll) {
    TestApp app;
    // The whole text has to be a number: blanks before it or letters after it spoil it, and twenty
    // nines are more than 64 bits can hold. Any of these is taken as no stamp, so the day counts,
    // and the good stamp written over it makes the second call false.
    for (const char* stamp : {"", "soon", "12x", "99999999999999999999", " 5"}) {
        Prefs::SetString("lastest_daily_reward", stamp);
        EXPECT_TRUE(DailyRewardPopup::ExistingDailyReward()) << '"' << stamp << '"';
        EXPECT_FALSE(DailyRewardPopup::ExistingDailyReward()) << "counted once";
    }
    Prefs::SetInt("received_daily_reward_count", -4);
    // A count below zero starts over at 1 and does not reach into the week with a negative day.
    EXPECT_EQ(DailyRewardPopup::GetReceivedRewardCount(), 1);
}

TEST(DailyReward, GrantsEachDayOfTheWeekOnceAlsoAcrossARestart) {
    DailyMap map;
    // Seven days and then the first again, in the order coins, hammers, bombs, cross bombs.
    const Inventory week[] = {{100, 0, 0, 0}, {0, 1, 0, 0}, {200, 0, 0, 0},  {0, 0, 1, 0},
                              {500, 0, 0, 0}, {0, 0, 0, 1}, {1000, 1, 1, 1}, {100, 0, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        if (i > 0) map.game.machine.clock->MoveDate(day);
        // The remainders by 2 and 3 mix the ways of entering: within the first four days the pair
        // of visits is made with a restart at the second only, at the first only, at neither and
        // at both.
        const auto granted = map.Enter(i % 2 == 1);
        // Has to stop the test on failure, because the next line reads the value.
        ASSERT_TRUE(granted) << "day " << i + 1;
        EXPECT_EQ(*granted, week[i]) << "day " << i + 1;
        EXPECT_FALSE(map.Enter(i % 3 == 0)) << "day " << i + 1 << " again";
    }
    // After the seventh day the count goes back to 1, so the eighth visit is stored like the
    // first.
    EXPECT_EQ(Prefs::GetInt("received_daily_reward_count"), 1);
}

TEST(DailyReward, AMissedDayGoesOnWithTheNextOfTheWeek) {
    DailyMap map;
    EnterTheMap(map.game);
    map.game.Wait(1.2f);
    map.game.Tap("DailyReward/Ok");
    map.game.WaitUntil([] { return !*DailyRewardPopup::Playing; }, "the card to go");
    map.game.machine.clock->MoveDate(5 * day);
    // Five days later the reward is still that of day 2, one hammer: the week goes by rewards
    // taken and not by days passed, and a gap does not send it back to day 1.
    EXPECT_EQ(map.Enter(true), (Inventory{0, 1, 0, 0}));
}

TEST(DailyReward, ClosingTwiceShowsTheCardOnce) {
    DailyMap map;
    EnterTheMap(map.game);
    map.game.Wait(1.2f);
    // The popup has opened by now and the reward is already in, so any change from here on would
    // be a second grant.
    const int coins = CurrentUser::main->Item(ItemID::coin);
    map.game.Tap("DailyReward/Ok");
    auto& popup = *UIAssistant::main->FindPanel(DailyRewardPopup::panelName)->GetComponent<DailyRewardPopup>();
    // Called directly and not by a tap, so the second close arrives while the first is still
    // running.
    popup.BtnCloseClicked();
    map.game.Wait(1.8f);
    // A second close that ended the card early would have cleared the flag by now.
    EXPECT_TRUE(*DailyRewardPopup::Playing) << "the first close runs on to its end";
    map.game.WaitUntil([] { return !*DailyRewardPopup::Playing; }, "the card to go");
    EXPECT_EQ(CurrentUser::main->Item(ItemID::coin), coins);
}

TEST(DailyWheel, AStaleOrUnreadableRecordGivesAFreshOneForToday) {
    // Local time, two hours behind UTC: the device's date is still the 9th.
    const auto clock = std::make_shared<SimulatedClock>(UtcMilliseconds({2027, 3, 10, 1}), -120);
    TestApp app({.clock = clock});
    // A record is taken whole or not at all: a count written as text or below zero, or a date that
    // does not exist, gives a fresh record as much as broken JSON does. Dates are written month
    // first.
    const std::pair<std::string, bool> stored[] = {
        {"", true},
        {"  ", true},
        {"{\"date\":", true},
        {"[1, 2]", true},
        {R"({"date":"13/45/2027 00:00:00","recordedCount":1})", true},
        {R"({"date":"03/09/2027 00:00:00","recordedCount":"6"})", true},
        {R"({"date":"03/09/2027 00:00:00","recordedCount":-3})", true},
        {R"({"date":"03/08/2027 00:00:00","recordedCount":6})", true},  // yesterday's, spent
    };
    for (const auto& [text, isFresh] : stored) {
        Prefs::SetString("DailyWheelSavedData", text);
        // Filled with values that belong to no record, so the checks show that the call overwrites
        // both fields.
        DailyWheelReward::DailyWheelSavedData record{"x", 9};
        EXPECT_TRUE(DailyWheelReward::IsDailyWheelAvailable(record)) << text;
        EXPECT_EQ(record.date, "03/09/2027 00:00:00") << text;
        EXPECT_EQ(record.recordedCount, 0) << text;
    }

    // A day has one free spin and five for adverts. With five used one is left; with six the wheel
    // is closed for the day.
    const std::pair<int, bool> today[] = {{1, true}, {5, true}, {6, false}};
    for (const auto& [count, isAvailable] : today) {
        DailyWheelReward::SavedData = {"03/09/2027 00:00:00", count};
        DailyWheelReward::Save();
        DailyWheelReward::DailyWheelSavedData record;
        EXPECT_EQ(DailyWheelReward::IsDailyWheelAvailable(record), isAvailable) << count;
        // Today's record comes back as it was stored, also when no spin is left.
        EXPECT_EQ(record.recordedCount, count);
    }
    EXPECT_EQ(Prefs::GetString("DailyWheelSavedData"), R"({"date":"03/09/2027 00:00:00","recordedCount":6})");
    // From 23:00 on the 9th this leads to 21:00 on the 10th locally. In UTC it stays the 10th
    // throughout, so only the local date can bring the new record.
    clock->MoveDate(22 * 3600);  // local midnight has passed
    DailyWheelReward::DailyWheelSavedData record;
    EXPECT_TRUE(DailyWheelReward::IsDailyWheelAvailable(record));
    EXPECT_EQ(record.date, "03/10/2027 00:00:00");
}

namespace {

// The turns used today, the free one included.
int Spun() {
    return DailyWheelReward::SavedData->recordedCount;
}

// Looked up again at each call, so it also finds the panel after a restart; a reference kept from
// before one must not be used. The map has to be there, as nothing is checked for null.
DailyWheelReward& Wheel() {
    return *UIAssistant::main->FindPanel(DailyWheelReward::panelName)->GetComponent<DailyWheelReward>();
}

/// Waits for the advert's countdown and takes its reward.
void WatchAdvert(GameDriver& game) {
    game.Wait(5.5f);
    game.Tap("Collect");
}

}  // namespace

/// The map entered on a new day, its reward taken and the starter bundle passed, up to the wheel that opens by itself.
void OpenTheWheel(GameDriver& game, const char* what = "the wheel") {
    // The wheel opens only after the reward card and the starter bundle are out of the way, so it
    // is waited for and not expected at a fixed time.
    EnterTheMap(game);
    game.Wait(1.2f);
    game.Tap("DailyReward/Ok");
    PassTheStarterBundle(game);
    game.WaitUntil([] { return IsShown(DailyWheelReward::panelName); }, what);
}

TEST(DailyWheel, AFreeSpinAndFiveForAdvertsThenTheWheelIsGoneForTheDay) {
    GameDriver game;
    OpenTheWheel(game);

    const int coins = CurrentUser::main->Item(ItemID::coin);
    game.Tap("DailyWheelReward/Free");
    game.Wait(0.5f);
    ASSERT_TRUE(Wheel().IsSpining());
    // Closed while it turns, the wheel goes and its prize stays won; the map's button brings it back.
    game.Tap("DailyWheelReward/Close");
    game.Wait(0.5f);
    EXPECT_FALSE(IsShown(DailyWheelReward::panelName)) << "the close button answers while the wheel turns";
    // The spin was counted although the popup was closed before the wheel came to rest.
    EXPECT_EQ(Spun(), 1);
    const int granted = CurrentUser::main->Item(ItemID::coin) - coins + CurrentUser::main->Item(ItemID::linebomb) +
                        CurrentUser::main->Item(ItemID::rainbow) + CurrentUser::main->Item(ItemID::simplebomb);
    EXPECT_GT(granted, 0) << "the prize is granted";
    // Waiting for the wheel to rest as well as to show matters, because the next turn can be
    // started only from there.
    game.Tap("Wheel");
    game.WaitUntil([] { return IsShown(DailyWheelReward::panelName) && !Wheel().IsSpining(); }, "the wheel again");

    for (int advert = 1; advert <= DailyWheelReward::RewardedMaxCount; ++advert) {
        game.Wait(1.2f);
        game.Tap("DailyWheelReward/Advert");
        WatchAdvert(game);
        // The free spin is already in the count, so after the first advert it stands at 2 and
        // after the fifth at 6.
        game.WaitUntil([advert] { return Spun() == advert + 1 && !Wheel().IsSpining(); }, "the advert's spin", 10);
    }
    // A spent button is shrunk to nothing and stays active, so its scale is what tells.
    EXPECT_EQ(Wheel().adSpin->LocalScale(), Vec2(0));
    game.Wait(1.2f);
    game.Tap("DailyWheelReward/Close");
    game.Wait(0.5f);
    EXPECT_FALSE(IsShown(DailyWheelReward::panelName));
    EXPECT_FALSE(FindObjectOfType<DailyWheelButton>()) << "the map's wheel is gone";

    game.Restart();
    EnterTheMap(game);
    // Gives the wheel time to open by itself, so that its absence means something.
    game.Wait(2);
    EXPECT_FALSE(IsShown(DailyWheelReward::panelName)) << "spent for today, also after a restart";
    game.machine.clock->MoveDate(day);
    game.Restart();
    OpenTheWheel(game, "the next day's wheel");
    // The wheel is offered on the new day with the count back at zero, before any turn is made.
    EXPECT_EQ(Spun(), 0);
}

/// The prizes of the wheel that the inventory shows, all counted together.
int WheelPrizes() {
    // The prize is left to chance, so one sum is enough to show that something was won, whichever
    // item it is.
    CurrentUser& user = *CurrentUser::main;
    return user.Item(ItemID::coin) + user.Item(ItemID::linebomb) + user.Item(ItemID::rainbow) +
           user.Item(ItemID::simplebomb);
}

bool ShowsAPrize() {
    // Coins and items have an effect object each, and a prize is on show while either is active.
    return Wheel().rewardCoinEffect->ActiveSelf() || Wheel().rewardItemEffect->ActiveSelf();
}

TEST(DailyWheel, ASpinIsDecidedAndGrantedAtTheTapAndShownOnceTheWheelShowsAgain) {
    struct Case {
        const char* leaving;
        bool restart;
    };
    // Both cases cut the turn short half a second after the tap. After a restart the wheel has to
    // open by itself to show what was won; when only the popup is taken away, the map's button
    // brings it back.
    for (const Case c : {Case{"closing the game", true}, Case{"the popup taken away", false}}) {
        GameDriver game;
        OpenTheWheel(game);
        const int before = WheelPrizes();
        game.Tap("DailyWheelReward/Free");
        game.Wait(0.5f);
        ASSERT_TRUE(Wheel().IsSpining()) << c.leaving;
        EXPECT_EQ(Spun(), 1) << c.leaving << ": counted at the tap";
        // Measured while the wheel still turns, so it proves the grant does not wait for the stop.
        // It is compared again below to rule out a second grant when the prize is shown.
        const int granted = WheelPrizes() - before;
        EXPECT_GT(granted, 0) << c.leaving << ": granted at the tap";
        if (c.restart) {
            game.Restart();
            EnterTheMap(game);
            game.WaitUntil([] { return IsShown(DailyWheelReward::panelName); },
                           "the wheel, to show the prize of the turn cut short");
            game.Wait(0.1f);
        } else {
            // The panel is hidden by code here and not by its close button, as when something else
            // in the game takes it away.
            UIAssistant::main->SetPanelVisible(DailyWheelReward::panelName, false, true);
            game.Wait(0.5f);
            game.Tap("Wheel");
            game.Wait(0.1f);
        }
        ASSERT_TRUE(ShowsAPrize()) << c.leaving;
        const Ref<SceneObject> shown =
            Wheel().rewardCoinEffect->ActiveSelf() ? Wheel().rewardCoinEffect : Wheel().rewardItemEffect;
        const int under = Wheel().roulette->Result();
        // The result is used as an index into the slots just below, so a negative one must stop
        // the test.
        ASSERT_GE(under, 0) << c.leaving;
        // The counter on the effect must match the slot under the pointer: a slot with a count of
        // 3 has to read "X3".
        EXPECT_EQ(shown->Find("Root/Counter")->GetComponent<Label>()->text,
                  "X" + std::to_string(Wheel().roulette->slots[static_cast<std::size_t>(under)]->count))
            << c.leaving << ": the wheel rests on the prize it shows";
        EXPECT_EQ(Spun(), 1) << c.leaving;
        EXPECT_EQ(WheelPrizes() - before, granted) << c.leaving << ": granted once";
        EXPECT_EQ(Wheel().freeSpin->LocalScale(), Vec2(0)) << c.leaving << ": the free spin is spent";
        game.Wait(1.5f);
        EXPECT_FALSE(ShowsAPrize()) << c.leaving;
        // Shown once: the next showing has nothing more to show.
        game.Tap("DailyWheelReward/Close");
        game.Wait(0.5f);
        game.Tap("Wheel");
        game.Wait(0.1f);
        // A prize counts as shown after its first appearance, so closing and opening the wheel
        // again must not repeat it.
        EXPECT_FALSE(ShowsAPrize()) << c.leaving;
    }
}

TEST(DailyWheel, ThePurseOverTheMapShowsCoinsWonAsTheWheelStopsNotAsItStarts) {
    struct Case {
        const char* ending;
        bool cutShort;
    };
    // The coins are stored at once, but the label over the map must hold back until the turn ends,
    // whether the wheel comes to rest or its popup is taken away.
    for (const Case c : {Case{"the wheel stops", false}, Case{"the popup taken away", true}}) {
        GameDriver game;
        OpenTheWheel(game);
        // Every slot pays coins, wherever the wheel stops.
        for (const Ref<RouletteSlot>& slot : Wheel().roulette->slots) {
            // With every slot alike the outcome is known in advance, and the test can expect
            // exactly 100 more coins.
            slot->index = 1;
            slot->count = 100;
        }
        // Reads the text the player sees, which may differ from the stored amount for as long as
        // the wheel turns.
        const auto purse = [] {
            return MainScene::Instance->Owner().Find("Top/Coins/Label")->GetComponent<Label>()->text;
        };
        const int coins = CurrentUser::main->Item(ItemID::coin);
        // Both amounts have to agree at the start, or a difference later would prove nothing.
        ASSERT_EQ(purse(), std::to_string(coins)) << c.ending;
        game.Tap("DailyWheelReward/Free");
        game.Wait(1);
        ASSERT_TRUE(Wheel().roulette->IsSpinning()) << c.ending;
        EXPECT_EQ(CurrentUser::main->Item(ItemID::coin), coins + 100) << c.ending << ": stored at the tap";
        EXPECT_EQ(purse(), std::to_string(coins)) << c.ending << ": the purse does not tell the prize first";
        if (c.cutShort)
            UIAssistant::main->SetPanelVisible(DailyWheelReward::panelName, false, true);
        else
            game.WaitUntil([] { return !Wheel().roulette->IsSpinning(); }, "the wheel to stop", 10);
        game.Wait(0.5f);
        EXPECT_EQ(purse(), std::to_string(coins + 100)) << c.ending;
        // A turn cut short has to settle this count too, not only one that runs to its end.
        EXPECT_EQ(*ItemCounter::coinsInFlight, 0) << c.ending;
    }
}

TEST(DailyWheel, TheMapsButtonsThatWentComeBackWhenTheirDayComesWithoutARestart) {
    // The last evening of September: the day's spins are spent, and the month's offer is yet to come.
    DailyMap map({.nowUtcMilliseconds = UtcMilliseconds({2027, 9, 30, 22})});
    map.Enter(false);
    // One free spin and the adverts make up a full day, so this record leaves nothing to spin.
    DailyWheelReward::SavedData = {DateTime::Today().ToString(), DailyWheelReward::RewardedMaxCount + 1};
    DailyWheelReward::Save();
    // The record was changed behind the map's back, so the map is opened again to let its buttons
    // follow.
    map.Enter(false);
    // A button that is missing and one that is hidden, itself or through a parent, both count as
    // not shown.
    const auto shows = [](const char* button) {
        const auto found = MainScene::Instance->Owner().FindDescendant(button);
        return found && found->ActiveInTree();
    };
    ASSERT_FALSE(shows("Wheel")) << "spent for today";
    ASSERT_FALSE(shows("Halloween"));
    // One day on it is the evening of 1 October, which is a new day for the wheel and a new month
    // for the offer. The map is then entered without a restart, so buttons that were hidden have
    // to come back within the same game.
    map.game.machine.clock->MoveDate(day);
    map.Enter(false);
    EXPECT_TRUE(shows("Wheel")) << "a new day's spins are there";
    EXPECT_TRUE(shows("Halloween")) << "October's offer is on";
}

TEST(ReceivedDailyReward, AnAdvertDoublesWhatItShowsAndGrantsNothing) {
    GameDriver game;
    EnterTheMap(game);
    PassTheDailyPopups(game);
    // Opened by name here, since the steps before do not lead to it.
    UIAssistant::main->SetPanelVisible(ReceivedDailyRewardPopup::panelName, true);
    game.Wait(1);
    // Taken with the popup already open, so the comparison below covers the advert alone.
    const Inventory before = Inventory::Now();
    auto& popup =
        *UIAssistant::main->FindPanel(ReceivedDailyRewardPopup::panelName)->GetComponent<ReceivedDailyRewardPopup>();
    EXPECT_EQ(popup.rewardCountText->text, "+1");
    game.Tap("ReceivedDailyReward/Advert");
    WatchAdvert(game);
    game.Wait(0.5f);
    // Watching the advert changes the text from "+1" to "X2" and takes the button away, while the
    // inventory stays as it was.
    EXPECT_EQ(popup.rewardCountText->text, "X2");
    EXPECT_EQ(popup.adButton->Owner().LocalScale(), Vec2(0));
    EXPECT_EQ(Inventory::Now(), before);
    game.Tap("ReceivedDailyReward/Close");
    game.Wait(0.5f);
    EXPECT_FALSE(IsShown(ReceivedDailyRewardPopup::panelName));
}

TEST(DailyReward, ADayCountedWhosePopupNeverCameIsGrantedAtTheNextVisit) {
    DailyMap map;
    // The game has only just started and is not on the map yet; the check below comes ahead of the
    // map's own.
    map.game.WaitUntil([] { return static_cast<bool>(CurrentUser::main); }, "the profile");
    // As when the map goes at once after its check, or the game quits before the popup opens.
    ASSERT_TRUE(DailyRewardPopup::ExistingDailyReward());
    // The check has already answered for today, but nothing was paid, so after the restart the
    // reward must still be due.
    const auto granted = map.Enter(true);
    ASSERT_TRUE(granted);
    EXPECT_EQ(*granted, (Inventory{100, 0, 0, 0}));
    EXPECT_FALSE(map.Enter(true)) << "granted once";
    EXPECT_FALSE(map.Enter(false)) << "granted once";
}

TEST(DailyReward, TheDayIsCountedOnlyInTheWriteThatGrantsIt) {
    DailyMap map;
    map.game.WaitUntil([] { return static_cast<bool>(CurrentUser::main); }, "the profile");
    // Read before the first visit, to compare the stored amounts with what the player had.
    const int coins = CurrentUser::main->Item(ItemID::coin);
    std::optional<Inventory> granted;
    // Gathers the stored values as they stood along the way while the map is entered, so that each
    // state can be read as if the game had ended there.
    const auto stored = StoredAlong(map.game, [&map, &granted] { granted = map.Enter(false); });
    ASSERT_EQ(granted, (Inventory{100, 0, 0, 0}));
    // A stop after any of these writes, even while the map settles before the popup, leaves the day either counted
    // and paid, or still to come.
    for (const PrefValues& values : stored) {
        // The stamp is missing until the day is counted. Comparing the truth of both sides catches
        // a day counted but not paid as well as one paid but not counted.
        const bool counted = values.contains("lastest_daily_reward");
        EXPECT_EQ(StoredProfile(values).Item(ItemID::coin) == coins + 100, counted);
        EXPECT_EQ(StoredInt(values, "received_daily_reward_count") == 1, counted);
    }
}

TEST(DailyReward, TheSeventhDaysFourPartsAndTheDayAreStoredTogether) {
    DailyMap map;
    map.game.WaitUntil([] { return static_cast<bool>(CurrentUser::main); }, "the profile");
    // Six rewards taken make the next one the seventh, the only day that pays all four items at
    // once.
    Prefs::SetInt("received_daily_reward_count", 6);
    std::optional<Inventory> granted;
    const auto stored = StoredAlong(map.game, [&map, &granted] { granted = map.Enter(false); });
    ASSERT_EQ(granted, (Inventory{1000, 1, 1, 1}));
    const Inventory after = Inventory::Now();
    for (const PrefValues& values : stored) {
        const StoredProfile profile(values);
        // The count stands at 6 before the grant and at 7 after it, so this tells the two kinds of
        // stored state apart.
        const bool counted = StoredInt(values, "received_daily_reward_count") == 7;
        // All four amounts change on this day, so an amount equal to its final value means that
        // part is paid. One part written on its own would differ from the count in some stored
        // state.
        EXPECT_EQ(profile.Item(ItemID::coin) == after.coins, counted);
        EXPECT_EQ(profile.Item(ItemID::glove) == after.hammers, counted);
        EXPECT_EQ(profile.Item(ItemID::firework) == after.bombs, counted);
        EXPECT_EQ(profile.Item(ItemID::crossbomb) == after.crossBombs, counted);
    }
}
