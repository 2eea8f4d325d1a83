#include "playtest/interrupt.h"

#include <fmt/core.h>

#include <deque>
#include <string>

namespace {

// The steps that lead to the claims, shared by many flows. The date starts on a Wednesday at noon.

/// A new player's first level, won, and the map that follows.
constexpr std::string_view firstWin = R"(
until Field
autoplay
until WinPopup
tap WinPopup/Close
until LevelList
)";

/// The popups of the first visit of the day to the map, taken and passed by.
constexpr std::string_view dayPassedBy = R"(
until DailyReward
tap DailyReward/Ok
until StarterBundlePreview
tap StarterBundlePreview/Close
until DailyWheelReward
tap DailyWheelReward/Close
wait 1
)";

/// Nine levels won, and the map with the popups of the day passed by.
constexpr std::string_view tenthLevelReached = R"(
until BoostersMenu
reach 10
wait 4
tap Pause
until Pause
tap Pause/Home
until LevelList
)";

/// The whole campaign won, so that Play on the map says that more levels are coming. The map opens behind a
/// full-screen advert.
constexpr std::string_view everyLevelWon = R"(
until BoostersMenu
reach 101
wait 4
tap Pause
until Pause
tap Pause/Home
until LevelList
)";

constexpr std::string_view nextDay = R"(
clock 86400
restart
until Title
)";

constexpr std::string_view inTheShop = R"(
tap Top/Coins
until Shop
)";

constexpr std::string_view inTheTreasure = R"(
tap WeeklyTreasureButton
until WeeklyTreasure
wait 1
)";

/// Friday 21:30, the race's intro on the map, a name given.
constexpr std::string_view raceJoined = R"(
clock 207000
restart
until Title
tap Title/Play
until DailyReward
tap DailyReward/Ok
until MagicRace
tap MagicRace/Start
type Ann
tap MagicRace/Confirm
until StarterBundlePreview
tap StarterBundlePreview/Close
until DailyWheelReward
tap DailyWheelReward/Close
wait 1
)";

/// The tenth level, played to its win popup.
constexpr std::string_view tenthWon = R"(
tap LevelList/Play
until BoosterSelector
tap BoosterSelector/Play
until BoostersMenu
wait 4
autoplay
)";

/// Sunday 22:30: the race is over; the eleventh level, after its hammer, played to the win that opens the ranking.
constexpr std::string_view raceOverAndWon = R"(
until WinPopup
wait 4
tap WinPopup/Close
until LevelList
wait 2
clock 176400
restart
until Title
tap Title/Play
until DailyReward
tap DailyReward/Ok
until StarterBundlePreview
tap StarterBundlePreview/Close
until DailyWheelReward
tap DailyWheelReward/Close
wait 1
tap LevelList/Play
until BoosterSelector
tap BoosterSelector/Play
until UnlockSpecialBooster
tap UnlockSpecialBooster/Claim
until BoostersMenu
wait 4
autoplay
until MagicRaceRanking
wait 1.5
)";

/// The race won with the tenth level, and the next race's first visit of the map, which offers the prize of the last.
constexpr std::string_view raceWonThenAWeek = R"(
until WinPopup
wait 4
tap WinPopup/Close
until LevelList
wait 2
clock 604800
restart
until Title
tap Title/Play
until DailyReward
tap DailyReward/Ok
until MagicRaceRanking
wait 1.5
)";

/// Level 12, with its goal preview and its bombs to take along; a rich player.
constexpr std::string_view twelfthLevel = R"(
until Field
reach 12
stock linebomb 3
stock coin 2000
level 12
until BoosterSelector
)";

/// A level that runs out of moves, with coins enough for five more.
constexpr std::string_view outOfMoves = R"(
until Field
stock coin 2000
level @level
autoplay
until LosePopup
)";

/// Far more red than two moves can clear: the offer of moves comes at once.
constexpr std::string_view twoMoves = R"(moves: 2
colors: r g b y
goal: colors r=40
stars: 100 200 300

g  b  y  g  b  y
y  g  b  y  g  b
b  y  g  b  y  g
g  b  y  g  b  y
y  g  b  y  g  b
b  y  g  b  y  g
)";

/// A board whose goal is far off, for the boosters to be used on.
constexpr std::string_view boostersBoard = R"(moves: 15
colors: r g b y p
goal: colors r=300
stars: 5000 10000 20000

g b y g b y p
y g b y p b g
b y r b y g b
g r b p b y r
y g p y g b g
b y g b y p y
p b y g p g b
)";

/// The first win of a level that fills the gift box.
constexpr std::string_view giftReady = R"(
until Field
giftstars 4
autoplay
until WinPopup
wait 3
)";

/// The first visit of level 20, which holds a special gift.
constexpr std::string_view specialLevel = R"(
until Field
reach 20
level 20
until BoosterSelector
tap BoosterSelector/Play
until SpecialGiftPopup
wait 1
)";

/// The special gift offered again on the next visit of its level.
constexpr std::string_view specialGiftAgain = R"(
until Title
level 20
until BoosterSelector
tap BoosterSelector/Play
until SpecialGiftPopup
)";

/// The first visit of the day to the map, up to the daily wheel.
constexpr std::string_view untilTheWheel = R"(
until DailyReward
tap DailyReward/Ok
until StarterBundlePreview
tap StarterBundlePreview/Close
until DailyWheelReward
)";

/// October, November and December, each with its seasonal offer.
constexpr std::string_view inOctober = R"(
clock 18740000
restart
until Title
tap Title/Play
until LevelList
)";

constexpr std::string_view inNovember = R"(
clock 21600000
restart
until Title
tap Title/Play
until LevelList
)";

constexpr std::string_view inDecember = R"(
clock 23000000
restart
until Title
tap Title/Play
until LevelList
)";

/// The popup that hands over a new booster on the first visit of its level: reached from the map, and looked for
/// again on the next start by playing the level once more.
GrantFlow UnlockFlow(int level) {
    // The flows' texts are views: these strings stay for as long as the flows do.
    static std::deque<std::string> texts;
    const auto kept = [](std::string text) -> std::string_view { return texts.emplace_back(std::move(text)); };
    const std::string toThePopup =
        fmt::format("level {}\nuntil BoosterSelector\ntap BoosterSelector/Play\nuntil UnlockSpecialBooster", level);
    return {.name = kept(fmt::format("unlock popup, level {}", level)),
            .reach = {kept(fmt::format("until Field\nreach {}\n{}", level, toThePopup))},
            .claim = "tap UnlockSpecialBooster/Claim",
            .seconds = 3,
            .offeredAgain = kept("until Title\n" + toThePopup)};
}

}  // namespace

const std::vector<GrantFlow>& GrantFlows() {
    // The claims, and how long each takes to show what it grants. A rewarded advert is owed once its "Collect" shows,
    // when it has been watched to its end, whatever the player does next.
    static const std::vector<GrantFlow> flows = {
        {.name = "daily reward",
         .reach = {firstWin, dayPassedBy, nextDay},
         .claim = "tap Title/Play",
         .seconds = 4,
         .offeredAgain = "until Title\ntap Title/Play\nuntil DailyReward"},
        {.name = "daily reward, every level won",
         .reach = {everyLevelWon, dayPassedBy, nextDay},
         .claim = "tap Title/Play\nwait 1\ntap Close",
         .seconds = 6,
         .offeredAgain = "until Title\ntap Title/Play\nwait 1\ntap Close\nuntil DailyReward"},
        {.name = "daily wheel, free spin",
         .reach = {firstWin, untilTheWheel},
         .claim = "tap DailyWheelReward/Free",
         .seconds = 7,
         .owedFrom = 0.5},
        {.name = "daily wheel, advert spin",
         .reach = {firstWin, untilTheWheel, "tap DailyWheelReward/Free\nwait 8"},
         .claim = "tap DailyWheelReward/Advert\nwait 5.5\ntap Collect",
         .seconds = 13,
         .owedOnce = "Collect"},
        {.name = "spin wheel",
         .reach = {firstWin, dayPassedBy, "tap Unlock\ntap Delegates\ntap LuckyWheel\ntap Lock\nuntil SpinWheel"},
         .claim = "tap SpinWheel/Spin",
         .seconds = 8,
         .owedFrom = 0.5,
         .console = true},
        {.name = "race claim, from the win popup",
         .reach = {tenthLevelReached, dayPassedBy, raceJoined, tenthWon, raceOverAndWon},
         .claim = "tap MagicRaceRanking/Get\nuntil MagicRaceReward\nwait 1\ntap MagicRaceReward/Claim",
         .seconds = 5},
        {.name = "race claim, on the map",
         .reach = {tenthLevelReached, dayPassedBy, raceJoined, tenthWon, raceWonThenAWeek},
         .claim = "tap MagicRaceRanking/Get\nuntil MagicRaceReward\nwait 1\ntap MagicRaceReward/Claim",
         .seconds = 5},
        {.name = "win popup, race stars",
         .reach = {tenthLevelReached, dayPassedBy, raceJoined, tenthWon},
         .claim = "until WinPopup\nwait 4\ntap WinPopup/Close",
         .seconds = 5,
         .owedFrom = 0},
        {.name = "treasure, item card",
         .reach = {firstWin, dayPassedBy, inTheTreasure},
         .claim = "tap c_0/Button",
         .seconds = 2.5},
        {.name = "treasure, coin card",
         .reach = {firstWin, dayPassedBy, inTheTreasure, "tap c_0/Button\nwait 2.5"},
         .claim = "tap c_1/Button",
         .seconds = 2.5},
        {.name = "treasure, chest card",
         .reach = {firstWin, dayPassedBy, inTheTreasure, "tap c_0/Button\nwait 2.5\ntap c_1/Button\nwait 2.5"},
         .claim = "tap c_2/Button\nwait 2.5\ntap WeeklyTreasure/Close",
         .seconds = 6,
         .owedFrom = 0.5},
        {.name = "treasure, gift chest",
         .reach = {firstWin, dayPassedBy, inTheTreasure,
                   "tap c_0/Button\nwait 2.5\ntap c_1/Button\nwait 2.5\ntap c_2/Button\nwait 2.5"},
         .claim = "tap WeeklyTreasure/Close\nuntil Claim\nwait 1.5\ntap Claim",
         .seconds = 8,
         .owedFrom = 0},
        {.name = "win popup, coins and gift stars",
         .reach = {"until Field\nautoplay"},
         .claim = "until WinPopup\nwait 3",
         .seconds = 5,
         .owedFrom = 0},
        {.name = "win popup, +25 advert",
         .reach = {"until Field\nautoplay\nuntil WinPopup\nwait 3"},
         .claim = "tap WinPopup/Advert\nwait 6\ntap Collect",
         .seconds = 10,
         .owedOnce = "Collect"},
        {.name = "win popup, free gift box",
         .reach = {giftReady},
         .claim = "tap WinPopup/GiftBox\nuntil Claim\nwait 1\ntap Claim",
         .seconds = 5},
        {.name = "win popup, free gift box doubled",
         .reach = {giftReady, "tap WinPopup/GiftBox\nuntil Claim\nwait 1"},
         .claim = "tap Advert\nwait 6\ntap Collect",
         .seconds = 10,
         .owedOnce = "Collect"},
        {.name = "win popup, advert gift box",
         .reach = {giftReady},
         .claim = "tap WinPopup/GiftAdvert\nwait 6\ntap Collect\nuntil Claim\nwait 1\ntap Claim",
         .seconds = 12,
         .owedOnce = "Collect"},
        {.name = "gift of two boosters, doubled",
         .reach = {firstWin, dayPassedBy,
                   "tap Unlock\ntap Delegates\ntap BoosterBox\ntap Lock\nuntil GiftReward\nwait 1\n"
                   "tap GiftReward/Box\nwait 2"},
         .claim = "tap GiftReward/Advert\nwait 6\ntap Collect",
         .seconds = 10,
         .owedOnce = "Collect",
         .console = true},
        {.name = "special gift",
         .reach = {specialLevel},
         .claim = "tap SpecialGiftPopup/Ok",
         .seconds = 4,
         .offeredAgain = specialGiftAgain},
        {.name = "special gift doubled",
         .reach = {specialLevel},
         .claim = "tap SpecialGiftPopup/Double\nwait 6\ntap Collect\nwait 1\ntap SpecialGiftPopup/Ok",
         .seconds = 12,
         .owedOnce = "Collect",
         .offeredAgain = specialGiftAgain},
        {.name = "shop, advert coins",
         .reach = {firstWin, dayPassedBy, inTheShop},
         .claim = "tap FreeCoins/Buy\nwait 6\ntap Collect",
         .seconds = 11,
         .owedOnce = "Collect"},
        {.name = "shop, advert chest",
         .reach = {firstWin, dayPassedBy, inTheShop},
         .claim = "tap FreeChest/Buy\nwait 6\ntap Collect\nuntil Claim\nwait 1.5\ntap Claim",
         .seconds = 14,
         .owedOnce = "Collect"},
        {.name = "shop, advert chest doubled",
         .reach = {firstWin, dayPassedBy, inTheShop, "tap FreeChest/Buy\nwait 6\ntap Collect\nuntil Claim\nwait 1.5"},
         .claim = "tap Buttons/Advert\nwait 6\ntap Collect",
         .seconds = 10,
         .owedOnce = "Collect"},
        {.name = "shop, coins bought",
         .reach = {firstWin, dayPassedBy, inTheShop},
         .claim = "tap Coins1/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         .seconds = 4},
        {.name = "shop, booster pack",
         .reach = {firstWin, dayPassedBy, inTheShop, "tap Tabs/Boosters"},
         .claim = "tap glove_3/Buy",
         .seconds = 2},
        {.name = "shop, remove adverts",
         .reach = {firstWin, dayPassedBy, inTheShop},
         .claim = "tap RemoveAds/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         .seconds = 3},
        {.name = "starter bundle",
         .reach = {firstWin, dayPassedBy},
         .claim = "tap Offers/Starter\nuntil StarterBundlePreview\ntap StarterBundlePreview/Buy\nuntil PurchaseSheet\n"
                  "tap PurchaseSheet/Buy",
         .seconds = 4},
        {.name = "seasonal offer, October",
         .reach = {firstWin, dayPassedBy, inOctober, dayPassedBy},
         .claim = "tap Offers/Halloween\nuntil HalloweenBundle\ntap HalloweenBundle/Buy\nuntil PurchaseSheet\n"
                  "tap PurchaseSheet/Buy",
         .seconds = 5},
        {.name = "seasonal offer, November",
         .reach = {firstWin, dayPassedBy, inNovember, dayPassedBy},
         .claim = "tap Offers/Harvest\nuntil ThanksGivingOffer\ntap ThanksGivingOffer/Buy\nuntil PurchaseSheet\n"
                  "tap PurchaseSheet/Buy",
         .seconds = 5},
        {.name = "seasonal offer, December",
         .reach = {firstWin, dayPassedBy, inDecember, dayPassedBy},
         .claim = "tap Offers/Winter\nuntil ChristmasOffer\ntap ChristmasOffer/Buy\nuntil PurchaseSheet\n"
                  "tap PurchaseSheet/Buy",
         .seconds = 5},
        {.name = "shop, bundle bought",
         .reach = {firstWin, dayPassedBy, inTheShop, "wheel -6\nwait 1.5"},
         .claim = "tap MagicBundle/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         .seconds = 4},
        {.name = "out of moves, bought with coins",
         .reach = {outOfMoves},
         .claim = "tap LosePopup/Coins",
         .seconds = 6,
         .levelText = twoMoves},
        {.name = "out of moves, by advert",
         .reach = {outOfMoves},
         .claim = "tap LosePopup/Advert\nwait 6\ntap Collect",
         .seconds = 12,
         .levelText = twoMoves,
         .keptInLevel = true},
        {.name = "pre-level bombs",
         .reach = {twelfthLevel},
         .claim = "tap BoosterSelector/Line\ntap BoosterSelector/Play",
         .seconds = 4},
        {.name = "pre-level bombs, free advert",
         .reach = {twelfthLevel},
         .claim = "tap Free/Button\nwait 6\ntap Collect\nwait 3\ntap BoosterSelector/Play",
         .seconds = 13,
         .owedOnce = "Collect"},
        {.name = "goal preview, moves by advert",
         .reach = {twelfthLevel, "tap BoosterSelector/Play\nuntil BoostersMenu"},
         .claim = "tap BoostersMenu/Advert\nwait 6\ntap Collect",
         .seconds = 10,
         .keptInLevel = true},
        UnlockFlow(11),
        UnlockFlow(14),
        UnlockFlow(17),
        {.name = "booster in a level",
         .reach = {"until Field\nlevel @level\ngive glove 3"},
         .claim = "tap Hammer\nwait 0.5\ntap 3 3",
         .seconds = 3,
         .levelText = boostersBoard},
    };
    return flows;
}
