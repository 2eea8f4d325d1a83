/*
 * Runs a weekend race on a simulated clock and checks when it is open, how it ranks and rewards
 * the player, and that its prize is paid once. The early tests set the race's record or table by
 * hand and call its rules directly; the later ones play from Friday evening on, winning levels,
 * moving the clock and restarting. What happens turns on the clock, the player's name and the
 * saved record: a prize can be claimed only with a name and a record whose race is over, and
 * without a name the intro opens in place of the ranking.
 */
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "features/race/magic_race.h"
#include "features/whole_game.h"
#include "playtest/game_driver.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

std::int64_t Milliseconds(DateTime local) {
    return local.UnixSeconds() * 1000;
}

template <class T>
T& PanelOf(const char* name) {
    return *UIAssistant::main->FindPanel(name)->GetComponent<T>();
}

/// The map on Friday 12 March 2027 at 21:30, with nine levels won: the race's intro comes after the day's reward.
void EnterOnFridayNight(GameDriver& game) {
    EnterTheMap(game, 9);
    game.Wait(1.2f);
    game.Tap("DailyReward/Ok");
    game.WaitUntil([] { return IsShown(MagicRace::panelName); }, "the race's intro");
}

/// The same with a name: a race under way.
struct Race {
    Race() : game({.nowUtcMilliseconds = Milliseconds({2027, 3, 12, 21, 30})}) {
        EnterOnFridayNight(game);
        // The name is given before Start is tapped; without one, Start would ask for it and the
        // intro would stay up.
        CurrentUser::main->name = "Ana";
        game.Tap("MagicRace/Start");
        game.Wait(1.5f);
        if (IsShown(DailyWheelReward::panelName)) game.Tap("DailyWheelReward/Close");
        game.Wait(0.5f);
    }
    /// The next level won with three stars, and the win popup left for the map unless the race opens over it.
    void Win() {
        WinTheNextLevel(game);
        game.Wait(2.5f);
        if (!IsShown(MagicRaceRanking::panelName)) game.Tap("WinPopup/Close");
    }
    GameDriver game;
};

}  // namespace

TEST(MagicRace, RunsFromFridayAtNineToSundayAtTen) {
    struct Case {
        DateTime now;
        bool open;
        DateTime start;
    };
    const DateTime friday(2027, 3, 12, 21);
    // The opening minute belongs to the race and the closing one does not: 21:00 on Friday is
    // open, 22:00 on Sunday is closed, and 21:59 is the last open minute tried.
    const Case cases[] = {
        {{2027, 3, 12, 20, 59}, false, {}},   {{2027, 3, 12, 21, 0}, true, friday},
        {{2027, 3, 13, 10, 0}, true, friday}, {{2027, 3, 14, 21, 59}, true, friday},
        {{2027, 3, 14, 22, 0}, false, {}},    {{2027, 3, 15, 10, 0}, false, {}},
    };
    for (const Case& c : cases) {
        // Both are seeded with a date from 2000, so that a start left untouched would be noticed:
        // outside the race it must come back as the default date.
        DateTime start(2000, 1, 1), end(2000, 1, 1);
        EXPECT_EQ(MagicRaceCore::IsEventAvailable(start, end, c.now), c.open) << c.now.ToString();
        EXPECT_EQ(start, c.start) << c.now.ToString();
        if (c.open) EXPECT_EQ(end, DateTime(2027, 3, 14, 22)) << c.now.ToString();
    }
}

TEST(MagicRace, ARaceIsToClaimOnceItIsOverOrALaterOneHasBegun) {
    GameDriver game;
    EnterTheMap(game);
    const auto record = [](DateTime start) {
        MagicRaceSavedData::main = MagicRaceSavedData{start.ToString(), start.AddDays(2).AddHours(1).ToString(), 4};
    };
    // Saturday lies inside this week's race and days after the end of last week's, so the same
    // moment must refuse the one record and accept the other.
    const DateTime thisWeek(2027, 3, 12, 21), lastWeek(2027, 3, 5, 21), saturday(2027, 3, 13, 10);
    CurrentUser::main->name = "Ana";
    record(thisWeek);
    EXPECT_FALSE(MagicRaceCore::ExistingRewardsToClaim(saturday));
    EXPECT_TRUE(MagicRaceCore::ExistingRewardsToClaim(DateTime(2027, 3, 15, 10)));
    record(lastWeek);
    EXPECT_TRUE(MagicRaceCore::ExistingRewardsToClaim(saturday));
    for (const char* name : {"", "   "}) {
        CurrentUser::main->name = name;
        EXPECT_FALSE(MagicRaceCore::ExistingRewardsToClaim(saturday)) << '"' << name << '"';
    }
    MagicRaceSavedData::main = std::nullopt;
    CurrentUser::main->name = "Ana";
    EXPECT_FALSE(MagicRaceCore::ExistingRewardsToClaim(saturday));
}

TEST(MagicRace, AStoredRecordThatCannotBeReadIsNone) {
    TestApp app;
    // The texts fail in different ways, such as broken JSON, an absent star count, a thirteenth
    // month and a negative count. Loading must refuse them and leave main without a record.
    for (const char* stored :
         {"", "{", R"({"startDate":"03/12/2027 21:00:00","endDate":"03/14/2027 22:00:00"})",
          R"({"startDate":"13/12/2027 21:00:00","endDate":"03/14/2027 22:00:00","totalStarCount":1})",
          R"({"startDate":"03/12/2027 21:00:00","endDate":"03/14/2027 22:00:00","totalStarCount":-2})"}) {
        Prefs::SetString(MagicRaceSavedData::key, stored);
        EXPECT_FALSE(MagicRaceSavedData::LoadFromDeveice()) << stored;
        EXPECT_FALSE(*MagicRaceSavedData::main) << stored;
    }
    MagicRaceSavedData::CreateInstance({2027, 3, 12, 21}, {2027, 3, 14, 22});
    MagicRaceSavedData::Record(3);
    EXPECT_EQ(Prefs::GetString(MagicRaceSavedData::key),
              R"({"startDate":"03/12/2027 21:00:00","endDate":"03/14/2027 22:00:00","totalStarCount":3})");
    MagicRaceSavedData::main = std::nullopt;
    EXPECT_TRUE(MagicRaceSavedData::LoadFromDeveice());
    EXPECT_EQ((*MagicRaceSavedData::main)->totalStarCount, 3);
}

TEST(MagicRace, TheRankingKeepsTiesInTheirOrder) {
    GameDriver game;
    EnterTheMap(game);
    const Ref<MagicRaceCore> core = *MagicRaceCore::main;
    // A fixed table of rivals takes the place of the game's own, so the places can be foretold.
    // With 9 stars the player falls between b with 12 and the two at 7, and a stays ahead of c
    // because it was added first.
    core->fakeTable = MagicRaceCore::RankingTable{};
    for (const auto& [name, score] : {std::pair{"a", 7}, {"b", 12}, {"c", 7}})
        core->fakeTable->datas.push_back(std::make_shared<MagicRaceCore::UserRankingData>(name, score, 0));
    core->CreateTable({"me", 9, 0});
    std::vector<std::pair<std::string, int>> ranked;
    for (const auto& row : core->table->datas) ranked.emplace_back(row->name, row->rank);
    EXPECT_THAT(ranked,
                testing::ElementsAre(std::pair{"b", 1}, std::pair{"me", 2}, std::pair{"a", 3}, std::pair{"c", 4}));
    // The rival at index 2 is c. The tables share their rows by pointer, so ranking the one with
    // the player in it also writes the rank of 4 into the rivals' list.
    EXPECT_EQ(core->fakeTable->datas[2]->rank, 4) << "the rivals' rows are the same rows";
    core->SortRanking();
    EXPECT_EQ(core->table->datas[2]->name, "a") << "a second sort changes no place";
}

TEST(MagicRace, APlacesPrizeIsItsOwnForTheFirstThreeThenAHammerThenALineBomb) {
    const std::vector<MagicRaceReward::Reward> rewards = {{ItemID::coin, {}, 500},
                                                          {ItemID::coin, {}, 300},
                                                          {ItemID::coin, {}, 200},
                                                          {ItemID::glove, {}, 1},
                                                          {ItemID::linebomb, {}, 1}};
    // Pairs of a place and an index into the list, which counts from 0. The first three places
    // have a prize each, 4 to 10 share the fourth and 11 to 100 the fifth.
    const std::pair<int, int> places[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {10, 3}, {11, 4}, {57, 4}, {100, 4}};
    // Addresses are compared, not contents: RewardFor points into the list it was given, so that
    // list must outlive the result.
    for (const auto& [place, index] : places)
        EXPECT_EQ(MagicRaceReward::RewardFor(rewards, place), &rewards[static_cast<std::size_t>(index)]) << place;
    const std::tuple<int, const char*> texts[] = {
        {2, "<size=110>300</size>"}, {7, "x<size=110>1</size>"}, {57, "x<size=130>1</size>"}};
    for (const auto& [place, text] : texts)
        EXPECT_EQ(MagicRaceReward::CounterText(*MagicRaceReward::RewardFor(rewards, place), place), text) << place;
}

TEST(MagicRace, ANameNeedsThreeCharactersThatAreNotAllBlank) {
    // Three is the least length, yet three blanks or tabs are refused as well; what looks like
    // markup is accepted as ordinary characters.
    const std::pair<std::string, bool> names[] = {{"ab", false}, {"   ", false}, {" \t ", false}, {"abc", true},
                                                  {"Zoë", true}, {"é", false},   {"<b>", true}};
    TestApp app;
    const auto field = app.Spawn<TextField>();
    for (const auto& [name, valid] : names) {
        field->SetText(name);
        EXPECT_EQ(MagicRace::IsValidName(field->Text(), field->Length()), valid) << '"' << name << '"';
    }
}

TEST(MagicRace, TheIntroAsksForANameAndRefusesOneOfBlanks) {
    GameDriver game({.nowUtcMilliseconds = Milliseconds({2027, 3, 12, 21, 30})});
    EnterOnFridayNight(game);
    // With no name set, Start does not close the intro but turns to the name field, which Confirm
    // then judges.
    game.Tap("MagicRace/Start");
    game.Wait(0.5f);
    auto& popup = PanelOf<MagicRace>(MagicRace::panelName);
    popup.userNameField->SetText("   ");
    game.Tap("MagicRace/Confirm");
    game.Wait(0.5f);
    EXPECT_TRUE(IsShown(MagicRace::panelName));
    EXPECT_EQ(CurrentUser::main->name, "");
    popup.userNameField->SetText("<i>Zoë");
    game.Tap("MagicRace/Confirm");
    game.Wait(0.5f);
    EXPECT_FALSE(IsShown(MagicRace::panelName));
    EXPECT_EQ(CurrentUser::main->name, "<i>Zoë");
}

TEST(MagicRace, ThePrizeIsGrantedOnceBeforeTheRaceIsCleared) {
    Race race;
    race.Win();
    ASSERT_EQ((*MagicRaceSavedData::main)->totalStarCount, 3);
    // 2 × 24 + 1 = 49 hours take the clock from 21:30 on Friday to half an hour past the end of
    // the race.
    race.game.machine.clock->MoveDate(2 * 24 * 3600 + 3600);  // Sunday 22:30
    race.Win();
    ASSERT_TRUE(IsShown(MagicRaceRanking::panelName)) << "a won level leads to the prize of a race that is over";
    race.game.Tap("MagicRaceRanking/Get");
    race.game.Wait(1);
    ASSERT_TRUE(IsShown(MagicRaceReward::panelName));
    auto& reward = PanelOf<MagicRaceReward>(MagicRaceReward::panelName);
    // Place, prize and count are copied before the claim, because the claim clears the race they
    // are taken from.
    const int place = (*MagicRaceCore::main)->table->me->rank;
    const MagicRaceReward::Reward prize = *reward.receive;
    const int before = CurrentUser::main->Item(prize.id);
    int heard = 0;
    MagicRaceReward::onRewarded->Add(reward, [&](const MagicRaceReward::Reward&) {
        ++heard;
        EXPECT_TRUE(*MagicRaceSavedData::main) << "granted before the race is cleared";
    });
    // The second click must find nothing left to claim; a repeat would raise heard to 2 and pay
    // the prize twice.
    reward.OnClaimClicked();
    reward.OnClaimClicked();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(CurrentUser::main->Item(prize.id), before + prize.amount) << "place " << place;
    EXPECT_FALSE(*MagicRaceSavedData::main);
    EXPECT_FALSE(Prefs::Has(MagicRaceSavedData::key));
    EXPECT_FALSE(Prefs::Has(MagicRaceCore::tableKey));
}

TEST(MagicRace, ALastWeeksPrizeTakenOnTheMapIsNotCoveredByTheDailyWheel) {
    Race race;
    race.Win();
    // A full week on, the saved race is over while the next is already open, so this checks that
    // the old prize comes first.
    race.game.machine.clock->MoveDate(7 * 24 * 3600);  // the next Friday at 21:30
    race.game.Restart();
    EnterTheMapAgain(race.game);
    race.game.Wait(1.2f);
    race.game.Tap("DailyReward/Ok");
    race.game.WaitUntil([] { return IsShown(MagicRaceRanking::panelName); }, "last week's ranking");
    race.game.Wait(1.5f);
    race.game.Tap("MagicRaceRanking/Get");
    race.game.Wait(3);
    ASSERT_TRUE(IsShown(MagicRaceReward::panelName));
    EXPECT_FALSE(IsShown(DailyWheelReward::panelName)) << "the wheel waits for the prize";
    const MagicRaceReward::Reward prize = *PanelOf<MagicRaceReward>(MagicRaceReward::panelName).receive;
    // The sound counted at the end belongs to a booster's landing, so a place that pays coins
    // would not suit this test.
    ASSERT_NE(prize.id, ItemID::coin) << "a booster, which flies to the play button";
    const int before = CurrentUser::main->Item(prize.id);
    race.game.Tap("MagicRaceReward/Claim");
    PassTheStarterBundle(race.game);
    race.game.WaitUntil([] { return IsShown(DailyWheelReward::panelName); }, "the wheel after the prize");
    EXPECT_EQ(CurrentUser::main->Item(prize.id), before + prize.amount);
    EXPECT_EQ(race.game.machine.audio->TimesPlayed("ui/booster_collect"), 1) << "it lands with a sound";
}

/// The map shown again, as after a look at another page.
void ComeBackToTheMap(GameDriver& game) {
    UIAssistant::main->ShowPage("SpinWheel");
    game.Wait(0.5f);
    UIAssistant::main->ShowPage("LevelList");
    game.Wait(1.2f);
    if (IsShown(DailyRewardPopup::panelName)) game.Tap("DailyReward/Ok");
}

/// A race entered on the day's second visit to the map, Friday at 21:30, where no intro opens to ask the name.
struct UnnamedRace {
    UnnamedRace() : game({.nowUtcMilliseconds = Milliseconds({2027, 3, 12, 20, 30})}) {
        EnterTheMap(game, 9);
        PassTheDailyPopups(game);
        // The first visit fell at 20:30, before the race opened at 21:00. An hour later the second
        // visit finds it open, and the player is entered without having seen the intro.
        game.machine.clock->MoveDate(3600);
        ComeBackToTheMap(game);
        game.Wait(1);
    }
    GameDriver game;
};

TEST(MagicRace, ARaceEnteredWithoutTheIntroAsksTheNameWhereTheRankingWouldOpen) {
    UnnamedRace race;
    ASSERT_TRUE(*MagicRaceSavedData::main);
    ASSERT_FALSE(IsShown(MagicRace::panelName));
    ASSERT_EQ(CurrentUser::main->name, "");
    // 25 hours lead from 21:30 on Friday to 22:30 on Saturday, still inside the race, so the popup
    // expected is about the name and not about a claim.
    race.game.machine.clock->MoveDate(25 * 3600);  // Saturday at 22:30: the day's first visit
    race.game.Restart();
    EnterTheMapAgain(race.game);
    race.game.Wait(1.2f);
    race.game.Tap("DailyReward/Ok");
    // Either popup ends the wait, so a wrong one is reported by the checks below and not as a
    // timeout.
    race.game.WaitUntil([] { return IsShown(MagicRace::panelName) || IsShown(MagicRaceRanking::panelName); },
                        "the race's popup");
    EXPECT_TRUE(IsShown(MagicRace::panelName)) << "the intro, which asks the name";
    EXPECT_FALSE(IsShown(MagicRaceRanking::panelName));
}

TEST(MagicRace, AnUnnamedRaceThatIsOverAsksTheNameAndTakesNoLaterStars) {
    UnnamedRace race;
    const MagicRaceSavedData entered = **MagicRaceSavedData::main;
    race.game.machine.clock->MoveDate(7 * 24 * 3600);  // the next Friday, in the next race
    WinTheNextLevel(race.game);
    race.game.Wait(6);
    ASSERT_TRUE(IsShown(MagicRace::panelName)) << "the intro, which asks the name before the claim";
    // An unclaimed race must not be overwritten by the one now open, nor gain from wins after its
    // end, so start and stars must equal the copy taken before the clock moved.
    EXPECT_EQ((*MagicRaceSavedData::main)->startDate, entered.startDate);
    EXPECT_EQ((*MagicRaceSavedData::main)->totalStarCount, entered.totalStarCount) << "the ended race takes no stars";

    PanelOf<MagicRace>(MagicRace::panelName).userNameField->SetText("Ana");
    race.game.Tap("MagicRace/Start");
    race.game.Wait(0.5f);
    race.game.Tap("MagicRace/Confirm");
    race.game.Wait(0.5f);
    race.game.Tap("WinPopup/Close");
    race.game.WaitUntil(OnTheMap, "the map");
    WinTheNextLevel(race.game);
    race.game.WaitUntil([] { return IsShown(MagicRaceRanking::panelName); }, "the ranking, to claim the race", 5);
}

TEST(MagicRace, ARowShowsItsPlacesPrizeAndNoneBeyondTheHundredth) {
    Race race;
    auto& ranking = PanelOf<MagicRaceRanking>(MagicRaceRanking::panelName);
    MagicRaceRankItem& row = *ranking.me;
    // The last argument is the place. Second place shows the coin box with 300; place 150 is past
    // the hundredth, so the rank is a dash and both boxes are hidden by a scale of 0.
    row.Initialize("Ana", 4, 2);
    EXPECT_EQ(row.coinCountText->text, "300");
    EXPECT_EQ(row.coinBox->LocalScale(), Vec2(1));
    row.Initialize("Ana", 4, 150);
    EXPECT_EQ(row.rankingText->text, "-");
    EXPECT_FALSE(row.nameText->style.markup) << "a name such as <b>Ana is shown as it was typed";
    EXPECT_EQ(row.coinBox->LocalScale(), Vec2(0));
    EXPECT_EQ(row.boosterBox->LocalScale(), Vec2(0));
}

TEST(MagicRace, AWinLeftAtOnceCountsItsStarsOnceAndKeepsThem) {
    Race race;
    // Each win adds its three stars once: 3 after the first way out, 6 after the second. A count
    // taken both by the popup and on leaving it would give 6 after the first already.
    int expected = 0;
    for (const char* leave : {"WinPopup/Close", "WinPopup/Next"}) {
        WinTheNextLevel(race.game);
        race.game.Wait(0.3f);  // before the popup has had its look at the race
        race.game.Tap(leave);
        race.game.Wait(3);
        expected += 3;
        EXPECT_EQ((*MagicRaceSavedData::main)->totalStarCount, expected) << leave;
        EXPECT_FALSE(IsShown(MagicRace::panelName)) << leave;
    }
    race.game.Restart();
    EnterTheMapAgain(race.game);
    ASSERT_TRUE(*MagicRaceSavedData::main);
    EXPECT_EQ((*MagicRaceSavedData::main)->totalStarCount, expected);
}

TEST(MagicRace, APrizeAndTheEndOfItsRaceAreStoredTogether) {
    Race race;
    race.Win();
    race.game.machine.clock->MoveDate(2 * 24 * 3600 + 3600);  // Sunday 22:30: the race is over
    race.Win();
    race.game.Tap("MagicRaceRanking/Get");
    race.game.Wait(1);
    auto& reward = PanelOf<MagicRaceReward>(MagicRaceReward::panelName);
    ASSERT_TRUE(reward.receive);
    const MagicRaceReward::Reward prize = *reward.receive;
    const int before = CurrentUser::main->Item(prize.id);
    const auto stored = StoredAlong(race.game, [&reward] { reward.OnClaimClicked(); });
    ASSERT_FALSE(stored.empty());
    for (const PrefValues& values : stored) {
        // With 2 owned and a prize of 1, a write holding 3 must lack both keys and one holding 2
        // must have both. A count of 3 with the record left would let the prize be claimed again
        // after a stop, and 2 without it would lose the prize.
        const bool paid = StoredProfile(values).Item(prize.id) == before + prize.amount;
        EXPECT_EQ(paid, !values.contains(MagicRaceSavedData::key)) << "a stop here keeps the prize or offers it again";
        EXPECT_EQ(paid, !values.contains(MagicRaceCore::tableKey));
    }
}
