#include "playtest/interrupt.h"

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

}  // namespace

const std::vector<GrantFlow>& GrantFlows() {
    // The claims, and how long each takes to show what it grants. Adverts play for five seconds; a flow that watches
    // one is owed its reward from the advert's end, whatever the player does next.
    static const std::vector<GrantFlow> flows = {
        {"daily reward",
         {firstWin, dayPassedBy, nextDay},
         "tap Title/Play",
         4,
         -1,
         {},
         {},
         false,
         "until Title\ntap Title/Play\nuntil DailyReward"},
        {"daily wheel, free spin",
         {firstWin,
          "until DailyReward\ntap DailyReward/Ok\nuntil StarterBundlePreview\n"
          "tap StarterBundlePreview/Close\nuntil DailyWheelReward"},
         "tap DailyWheelReward/Free",
         7,
         0.5,
         "the wheel's prize is decided only as it stops"},
        {"daily wheel, advert spin",
         {firstWin,
          "until DailyReward\ntap DailyReward/Ok\nuntil StarterBundlePreview\n"
          "tap StarterBundlePreview/Close\nuntil DailyWheelReward\ntap DailyWheelReward/Free\nwait 8"},
         "tap DailyWheelReward/Advert\nwait 5.5\ntap Collect",
         13,
         5.5,
         "the wheel's prize is decided only as it stops, and a watched advert pays only on Collect"},
        {"spin wheel",
         {firstWin, dayPassedBy, "tap Unlock\ntap Delegates\ntap LuckyWheel\ntap Lock\nuntil SpinWheel"},
         "tap SpinWheel/Spin",
         8,
         0.5,
         {},
         {},
         true},
        {"race claim, from the win popup",
         {tenthLevelReached, dayPassedBy, raceJoined, tenthWon, raceOverAndWon},
         "tap MagicRaceRanking/Get\nuntil MagicRaceReward\nwait 1\ntap MagicRaceReward/Claim",
         5},
        {"treasure, item card", {firstWin, dayPassedBy, inTheTreasure}, "tap c_0/Button", 2.5},
        {"treasure, coin card",
         {firstWin, dayPassedBy, inTheTreasure, "tap c_0/Button\nwait 2.5"},
         "tap c_1/Button",
         2.5},
        {"treasure, chest card",
         {firstWin, dayPassedBy, inTheTreasure, "tap c_0/Button\nwait 2.5\ntap c_1/Button\nwait 2.5"},
         "tap c_2/Button\nwait 2.5\ntap WeeklyTreasure/Close",
         6,
         0.5,
         "the chest is counted only in memory"},
        {"win popup, coins and gift stars", {"until Field\nautoplay"}, "until WinPopup\nwait 3", 5, 0},
        {"win popup, +25 advert",
         {"until Field\nautoplay\nuntil WinPopup\nwait 3"},
         "tap WinPopup/Advert\nwait 6\ntap Collect",
         10,
         5.5,
         "a watched advert pays only on Collect"},
        {"win popup, free gift box", {giftReady}, "tap WinPopup/GiftBox\nuntil Claim\nwait 1\ntap Claim", 5},
        {"win popup, free gift box doubled",
         {giftReady, "tap WinPopup/GiftBox\nuntil Claim\nwait 1"},
         "tap Advert\nwait 6\ntap Collect",
         10,
         5.5,
         "a watched advert pays only on Collect"},
        {"win popup, advert gift box",
         {giftReady},
         "tap WinPopup/GiftAdvert\nwait 6\ntap Collect\nuntil Claim\nwait 1\ntap Claim",
         12,
         5.5,
         "a watched advert pays only on Collect"},
        {"gift of two boosters, doubled",
         {firstWin, dayPassedBy, "tap Unlock\ntap Delegates\ntap BoosterBox\ntap Lock\nuntil GiftReward\nwait 1"},
         "tap GiftReward/Advert\nwait 6\ntap Collect",
         10,
         5.5,
         "a watched advert pays only on Collect",
         {},
         true},
        {"special gift", {specialLevel}, "tap SpecialGiftPopup/Ok", 4, -1, {}, {}, false, specialGiftAgain},
        {"special gift doubled",
         {specialLevel},
         "tap SpecialGiftPopup/Double\nwait 6\ntap Collect\nwait 1\ntap SpecialGiftPopup/Ok",
         12,
         5.5,
         "a watched advert pays only on Collect",
         {},
         false,
         specialGiftAgain},
        {"shop, advert coins",
         {firstWin, dayPassedBy, inTheShop},
         "tap FreeCoins/Buy\nwait 6\ntap Collect",
         11,
         5.5,
         "a watched advert pays only on Collect"},
        {"shop, advert chest",
         {firstWin, dayPassedBy, inTheShop},
         "tap FreeChest/Buy\nwait 6\ntap Collect\nuntil Claim\nwait 1.5\ntap Claim",
         14,
         5.5,
         "a watched advert pays only on Collect"},
        {"shop, coins bought",
         {firstWin, dayPassedBy, inTheShop},
         "tap Coins1/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         4},
        {"shop, booster pack", {firstWin, dayPassedBy, inTheShop, "tap Tabs/Boosters"}, "tap glove_3/Buy", 2},
        {"shop, remove adverts",
         {firstWin, dayPassedBy, inTheShop},
         "tap RemoveAds/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         3},
        {"starter bundle",
         {firstWin, "until DailyReward\ntap DailyReward/Ok\nuntil StarterBundlePreview"},
         "tap StarterBundlePreview/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         4},
        {"seasonal offer",
         {firstWin, dayPassedBy, "clock 23000000\nrestart\nuntil Title\ntap Title/Play\nuntil LevelList", dayPassedBy},
         "tap Offers/Winter\nuntil ChristmasOffer\ntap ChristmasOffer/Buy\nuntil PurchaseSheet\ntap PurchaseSheet/Buy",
         5},
        {"out of moves, bought with coins", {outOfMoves}, "tap LosePopup/Coins", 6, -1, {}, twoMoves},
        {"out of moves, by advert",
         {outOfMoves},
         "tap LosePopup/Advert\nwait 6\ntap Collect",
         12,
         5.5,
         "a watched advert pays only on Collect",
         twoMoves,
         false,
         {},
         true},
        {"pre-level bombs", {twelfthLevel}, "tap BoosterSelector/Line\ntap BoosterSelector/Play", 4},
        {"goal preview, moves by advert",
         {twelfthLevel, "tap BoosterSelector/Play\nuntil BoostersMenu"},
         "tap BoostersMenu/Advert\nwait 6\ntap Collect",
         10,
         5.5,
         "a watched advert pays only on Collect",
         {},
         false,
         {},
         true},
        {"unlock popup",
         {"until Field\nreach 11\nlevel 11\nuntil BoosterSelector\ntap BoosterSelector/Play\n"
          "until UnlockSpecialBooster"},
         "tap UnlockSpecialBooster/Claim",
         3,
         -1,
         "nothing marks the unlock as given",
         {},
         false,
         "until Title\nlevel 11\nuntil BoosterSelector\ntap BoosterSelector/Play\nuntil UnlockSpecialBooster"},
        {"booster in a level",
         {"until Field\nlevel @level\ngive glove 3"},
         "tap Hammer\nwait 0.5\ntap 3 3",
         3,
         -1,
         {},
         boostersBoard},
    };
    return flows;
}
