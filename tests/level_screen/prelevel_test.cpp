/*
 * Plays the game up to the point where a level begins, through the popups that choose bombs,
 * unlock boosters, claim gifts and preview the goals. The fixture loads the scene, records earlier
 * levels as won and starts a level; the tests then tap objects or call the popups' own handlers
 * and let game time run until a panel shows or goes. What they check lives in shared objects such
 * as Player::Instance, CurrentUser::main and the stored preferences, which are there only once the
 * scene has loaded. Stock that the bomb selector should offer has to be set before the level
 * starts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <cmath>
#include <set>

#include "board/contents/chip.h"
#include "board/contents/simple_chip.h"
#include "board/level/level_manager.h"
#include "board/slot.h"
#include "core/content/content.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "level_compiler/level_text.h"
#include "level_screen/boosters/booster_buttons.h"
#include "level_screen/game_scene.h"
#include "level_screen/popups/booster_selector.h"
#include "level_screen/popups/level_start_popup.h"
#include "level_screen/popups/unlock_special_booster.h"
#include "level_screen/three_reds.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "rules/session/session_info.h"
#include "services/ads/free_play_ads.h"
#include "shell/display/display_components.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"
#include "support/ui_screen.h"

namespace {

/// Two plain chips among bombs: room for two bombs from before the level, and no more.
const std::string twoPlainChips = R"(
moves: 5
colors: r g b
goal: colors r=30
stars: 10 20 30

H V H
V r V
H g H)";

// The grid holds three reds, so a goal of thirty is far from met, and its 36 gems leave room for
// whatever bombs a test brings.
const std::string plainBoard = ThreeRedsLevel("colors r=30");

// Start is Load followed by Play. Tests that must change the player's stock in between call the
// two themselves, as OpenSelector does.
class BeforeALevel : public testing::Test {
protected:
    /// As a player who has reached `reached` plays `level` of that board.
    void Start(int level, int reached = 20, const std::string& board = plainBoard) {
        Load(reached);
        Play(level, board);
    }

    // Marks levels 1 to reached - 1 as won by giving each a best score of 1: Load(20) covers 1 to
    // 19, and Load(1) covers none. The level named by `reached` itself stays untouched, so it
    // still counts as a first visit.
    void Load(int reached) {
        game.LoadScene("OmbreliaGame");
        game.WaitUntil([] { return LevelManager::Instance->IsReady(); }, "the catalogue");
        for (int won = 1; won < reached; ++won)
            CurrentUser::main->UpdateLevelStatistic(won, [](User::LevelStatistic& kept) { kept.bestScore = 1; });
    }

    // The board text carries no number, so it is set on the parsed design before the level starts;
    // which popups come depends on it.
    void Play(int level, const std::string& board = plainBoard) {
        LevelDesign design = ParseLevelText(board);
        design.number = level;
        StartLevel(game, design);
    }

    // Reads the panel's own active flag. The name must be that of a registered panel, since the
    // result of FindPanel is used unchecked.
    static bool Shows(const std::string& panel) { return UIAssistant::main->FindPanel(panel)->Owner().ActiveSelf(); }
    static BoosterSelector& Selector() {
        return *UIAssistant::main->FindPanel("BoosterSelector")->GetComponent<BoosterSelector>();
    }
    // A cell without a chip adds 0, as does one whose chip is not a SimpleChip, so each bomb that
    // replaces a gem lowers the count by one.
    static int PlainChips() {
        int plain = 0;
        for (const Ref<Slot>& cell : Slot::allActive->values()) plain += cell->chip() && cell->chip().Is<SimpleChip>();
        return plain;
    }

    // Stock is set between Load and Play: the profile has to exist first, and the selector opens
    // as the level starts. The closing half second keeps a test from tapping in the very frame the
    // panel becomes active.
    void OpenSelector(int lineBombs, int areaBombs, int colourBombs) {
        Load(20);
        Player::Instance->SetLineBomb(lineBombs);
        Player::Instance->SetSimpleBomb(areaBombs);
        Player::Instance->SetRainbow(colourBombs);
        Play(9);
        game.WaitUntil([] { return Shows("BoosterSelector"); }, "the bombs to choose");
        game.Wait(0.5f);
    }

    GameDriver game;
};

}  // namespace

TEST_F(BeforeALevel, PlayTakesOneOfEachChosenBombOnceAndTheyLandOnPlainChips) {
    OpenSelector(2, 0, 1);
    std::vector<ItemID> announced;
    // Has to be listening before Play is clicked, since the choice is announced from that click
    // and checked straight after it.
    BoosterSelector::onComplete->Add([&announced](const std::vector<BombDelivery>& bombs) {
        for (const auto& [from, bomb] : bombs) announced.push_back(bomb.itemID);
    });
    const int plainBefore = PlainChips();
    game.Tap("BoosterSelector/Colour");
    game.Tap("BoosterSelector/Line");
    game.Tap("BoosterSelector/Area");  // none in stock: it cannot be chosen
    BoosterSelector& selector = Selector();
    // Only the first click may count. A second delivery would double the announced list and the
    // bombs on the board, and the close button must not end the popup while bombs fly.
    selector.OnPlayClicked();
    selector.OnPlayClicked();
    selector.BtnCloseClicked();

    // Colour was tapped before Line, yet Line is announced first: the order is the selector's own,
    // not that of the taps.
    EXPECT_THAT(announced, testing::ElementsAre(ItemID::linebomb, ItemID::rainbow));
    // The popup waits while the bombs fly, and the level waits for it.
    game.Wait(1.5f);
    EXPECT_EQ(*BoosterSelector::Result, 0);
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals");
    EXPECT_EQ(*BoosterSelector::Result, 1);
    EXPECT_EQ(PlainChips(), plainBefore - 2);
    // One of each chosen bomb is spent: line goes from 2 to 1 and rainbow from 1 to 0, while the
    // area bomb, which could not be chosen, stays at 0.
    EXPECT_EQ(Player::Instance->LineBomb(), 1);
    EXPECT_EQ(Player::Instance->SimpleBomb(), 0);
    EXPECT_EQ(Player::Instance->Rainbow(), 0);
}

TEST_F(BeforeALevel, ABombLeavesTheStockAsItLandsSoThatLeavingWhileItFliesLosesNothing) {
    OpenSelector(2, 0, 0);
    // What a kill would leave: the stock as the profile was last written.
    const auto stored = [this] {
        // Finds the line bomb's entry in the profile text and parses the number after it. With
        // count="2" stoi reads 2 and stops at the closing quote. The entry must exist, because the
        // position is not checked.
        const auto text = std::get<std::string>(game.machine.prefs->Read().at("currentUser"));
        const std::string entry = fmt::format("item=\"{}\" count=\"", static_cast<int>(ItemID::linebomb));
        return std::stoi(text.substr(text.find(entry) + entry.size()));
    };
    const int plainBefore = PlainChips();
    game.Tap("BoosterSelector/Line");
    Selector().OnPlayClicked();
    // Falls within the flight: neither the written stock nor the board may have changed yet.
    game.Wait(0.3f);
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(PlainChips(), plainBefore);
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals");
    game.Wait(1);
    EXPECT_EQ(PlainChips(), plainBefore - 1);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(Player::Instance->LineBomb(), 1);
}

TEST_F(BeforeALevel, ABombWonByTheAdvertIsStoredOnTheBoardAsItIsWonThoughItsFlightIsToCome) {
    OpenSelector(0, 0, 0);
    // What a kill would leave: the board as it was last stored.
    const auto storedBombs = [this] {
        // Gives -1 when no board is stored, which differs from a stored board with 0 bombs.
        // Otherwise each occurrence of "Bomb" in the text counts as one.
        const PrefValues stored = game.machine.prefs->Read();
        const auto board = stored.find(std::string(SessionInfo::savedKey));
        if (board == stored.end()) return -1;
        const auto& text = std::get<std::string>(board->second);
        int bombs = 0;
        for (std::size_t at = text.find("Bomb"); at != std::string::npos; at = text.find("Bomb", at + 1)) ++bombs;
        return bombs;
    };
    // Turns the -1 of a missing board into 0, so that the later comparison needs at least one
    // stored bomb; against -1, a stored board without bombs would pass.
    const int before = std::max(storedBombs(), 0);
    const int plainBefore = PlainChips();
    // Calls the reward directly, so no advert has to play.
    Selector().freeBooster->Reward();
    game.Wait(0.2f);
    EXPECT_GT(storedBombs(), before) << "stored with the board as the advert pays";
    game.Tap("BoosterSelector/Play");
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals");
    // The bomb is already in the stored board when its flight begins, so this also shows that
    // landing does not place a second one.
    EXPECT_EQ(PlainChips(), plainBefore - 1) << "one bomb, landed once";
}

TEST_F(BeforeALevel, PlayWithNothingChosenGoesAtOnceAndSpendsNothing) {
    OpenSelector(1, 1, 1);
    bool announced = false;
    BoosterSelector::onComplete->Add([&announced](const std::vector<BombDelivery>&) { announced = true; });
    Selector().OnPlayClicked();
    // With no bomb to fly, Result is 1 after a tenth of a second, whereas with chosen bombs it is
    // still 0 after 1.5 seconds.
    game.Wait(0.1f);
    EXPECT_EQ(*BoosterSelector::Result, 1);
    EXPECT_FALSE(announced);
    EXPECT_EQ(Player::Instance->LineBomb() + Player::Instance->SimpleBomb() + Player::Instance->Rainbow(), 3);
}

TEST_F(BeforeALevel, BombsBeyondThePlainChipsGoBackToTheStock) {
    Start(9, 20, twoPlainChips);
    game.WaitUntil([] { return Shows("BoosterSelector"); }, "the bombs to choose");
    BombInfo line{ItemID::linebomb, Content::GetTemplate<IChip>("HorizontalBomb"), {}};
    BombInfo area{ItemID::simplebomb, Content::GetTemplate<IChip>("SimpleBomb"), {}};
    BombInfo colour{ItemID::rainbow, Content::GetTemplate<IChip>("NodeBomb"), {}};
    // Starting from zero makes the returned bomb show up as exactly 1.
    Player::Instance->SetRainbow(0);
    // Three bombs for two plain chips. The line and area bombs come first and take both, so the
    // colour bomb at the end finds no place and is credited to the stock.
    GameScene::Instance->EmitBomb({{{}, line}, {{}, area}, {{}, colour}});
    game.Wait(3);
    EXPECT_EQ(PlainChips(), 0);
    EXPECT_EQ(Player::Instance->Rainbow(), 1);
}

TEST_F(BeforeALevel, BombsCannotBeTakenAlongBeforeTheirLevel) {
    Load(7);
    Player::Instance->SetLineBomb(3);
    // Level 7 must not open the selector although three bombs are in stock, while level 9 does in
    // OpenSelector. A change to the unlock level has to keep both true.
    Play(7);  // it waits for the goals to have come and gone
    EXPECT_FALSE(Shows("BoosterSelector"));
    EXPECT_EQ(Player::Instance->LineBomb(), 3);
}

TEST_F(BeforeALevel, ANewBoosterComesOnTheFirstVisitOfItsLevelOnly) {
    struct Case {
        int level;
        bool played;
        bool unlocks;
    };
    game.LoadScene("OmbreliaGame");
    game.WaitUntil([] { return static_cast<bool>(CurrentUser::main); }, "the profile");
    // One recorded play makes 17 a return visit, so it yields false. A row that claims an earlier
    // play needs such a write before the loop.
    CurrentUser::main->UpdateLevelStatistic(17, [](User::LevelStatistic& kept) { kept.totalCount = 1; });
    for (const auto [level, played, unlocks] : {Case{11, false, true}, Case{14, false, true}, Case{17, true, false},
                                                Case{12, false, false}, Case{13, false, false}, Case{18, false, false}})
        EXPECT_EQ(UnlockSpecialBooster::CanUnlockOnLevel(level), unlocks) << level;
}

TEST_F(BeforeALevel, ClaimingTheNewBoosterCreditsItOnceHoweverOftenItIsTapped) {
    // Levels 1 to 10 are won and 11 is new. The bomb selector comes first and has to be played
    // through before the unlock popup opens.
    Start(11, 11);
    game.WaitUntil([] { return Shows("BoosterSelector"); }, "the bombs to choose");
    game.Tap("BoosterSelector/Play");
    game.WaitUntil([] { return Shows("UnlockSpecialBooster"); }, "the new booster");
    game.Wait(0.5f);
    const int hammers = Player::Instance->Hammer();
    UnlockSpecialBooster& popup =
        *UIAssistant::main->FindPanel("UnlockSpecialBooster")->GetComponent<UnlockSpecialBooster>();
    // The item called glove is the one that Player counts as Hammer, which is why the claim is
    // checked there.
    EXPECT_EQ(popup.unlock, ItemID::glove);
    popup.OnClaimClicked();
    popup.OnClaimClicked();
    game.WaitUntil([] { return !*UnlockSpecialBooster::Playing; }, "the popup to go");
    // Two claims come while the popup is up and a third after it has finished. The gain must be 3,
    // not 6 or 9.
    popup.OnClaimClicked();
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals");
    EXPECT_EQ(Player::Instance->Hammer(), hammers + 3);
}

TEST_F(BeforeALevel, ANewBoosterUnlocksItsButtonAndCountsOnlyAsItsIconLands) {
    Start(14, 14);
    // Looked up before the popup opens, so that the same button can be watched from locked to
    // unlocked.
    const auto button = std::ranges::find(GameScene::Instance->boosters, ItemID::crossbomb,
                                          [](const Ref<OV_BoosterButton>& one) { return one->itemID; });
    ASSERT_NE(button, GameScene::Instance->boosters.end());
    const OV_BoosterButton& crossBomb = **button;
    game.WaitUntil([] { return Shows("BoosterSelector"); }, "the bombs to choose");
    game.Tap("BoosterSelector/Play");
    game.WaitUntil([] { return Shows("UnlockSpecialBooster"); }, "the new booster");
    EXPECT_TRUE(crossBomb.locked);
    const int before = Player::Instance->Crossbomb();
    UIAssistant::main->FindPanel("UnlockSpecialBooster")->GetComponent<UnlockSpecialBooster>()->OnClaimClicked();
    game.Wait(0.3f);
    EXPECT_TRUE(crossBomb.locked) << "still on its way";
    EXPECT_EQ(Player::Instance->Crossbomb(), before);
    game.WaitUntil([&] { return !crossBomb.locked; }, "the icon to land");
    EXPECT_EQ(Player::Instance->Crossbomb(), before + 3);
    // The stock changes as the icon lands; the label on the button is given a moment to follow.
    game.Wait(0.1f);
    EXPECT_EQ(crossBomb.counter->Find("Label")->GetComponent<Label>()->text, std::to_string(before + 3));
}

TEST_F(BeforeALevel, ManyBoostersStandInTwoRowsOfButtonsLargeEnoughToRead) {
    Start(20, 20);
    game.Wait(0.5f);
    std::vector<Box> shown;
    // The search goes through all descendants, so the filter keeps only active buttons directly
    // under bootomCanvas and leaves out any nested deeper.
    for (const auto& button : GameScene::Instance->Owner().GetComponentsInChildren<Button>())
        if (button->Owner().Parent() == &GameScene::Instance->bootomCanvas->Owner() && button->Owner().ActiveInTree())
            shown.push_back(Rect::Of(button->Owner()).WorldBox());
    ASSERT_GT(shown.size(), 5u);
    // Dividing by the view's width makes the size check independent of world units: 74 of 540
    // pixels is about 0.137, just above the bound of 0.13.
    const float screen = Camera::MainView().Size().x;
    std::set<int> rows;
    for (const Box& box : shown) {
        // At 540 pixels wide, some 74 of them: as large as a thumb.
        EXPECT_GT(box.Size().x / screen, 0.13f);
        // Heights are rounded to hundredths so that float noise does not split a row: 1.2341 and
        // 1.2339 both become 123.
        rows.insert(static_cast<int>(std::round(box.Centre().y * 100)));
    }
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(BeforeALevel, ALockedButtonShowsTheBoostersThePlayerAlreadyOwns) {
    // Hammers bought before their level: the button takes taps, so it shows how many, and a padlock only at none.
    Start(5, 5);
    const auto button = std::ranges::find(GameScene::Instance->boosters, ItemID::glove,
                                          [](const Ref<OV_BoosterButton>& one) { return one->itemID; });
    ASSERT_NE(button, GameScene::Instance->boosters.end());
    const OV_BoosterButton& hammer = **button;
    ASSERT_TRUE(hammer.locked);
    // Going from 3 to 0 also proves that the padlock comes back once the last hammer is gone.
    for (const int owned : {3, 0}) {
        SCOPED_TRACE(owned);
        Player::Instance->SetHammer(owned);
        game.Wait(0.1f);
        // These parts are hidden by a scale of 0 rather than by deactivation, so ActiveSelf would
        // not tell them apart.
        EXPECT_EQ(hammer.counter->LocalScale().x, owned > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(hammer.lockIcon->LocalScale().x, owned > 0 ? 0.0f : 1.0f);
        EXPECT_EQ(hammer.shop->LocalScale().x, 0.0f);
        if (owned > 0) EXPECT_EQ(hammer.counter->Find("Label")->GetComponent<Label>()->text, "3");
    }
}

TEST_F(BeforeALevel, ASpecialGiftIsStoredWithItsMarkAsItIsClaimedAndTheGoalsShowOnceItLands) {
    Start(12, 12);
    game.WaitUntil([] { return Shows("BoosterSelector"); }, "the bombs to choose");
    game.Tap("BoosterSelector/Play");
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals");
    // The preview has to come and go once first, so that its later appearance can only be the one
    // that follows the gift.
    game.WaitUntil([] { return !Shows("BoostersMenu"); }, "the goals to go");
    const int coins = Player::Instance->Coin();
    SpecialGiftPopup::SpecialGift gift;
    gift.id = ItemID::coin;
    // As the popup's OK does: the gift granted, then announced for its flight.
    SpecialGiftPopup::Grant(gift, 50);
    // The announcement starts the flight and must not credit again: the balance ends at coins +
    // 50, not coins + 100.
    SpecialGiftPopup::onSpecialGiftClaim->Invoke(gift, 50);
    // What a kill while it flies would leave: the profile as last written.
    const auto stored = std::get<std::string>(game.machine.prefs->Read().at("currentUser"));
    // Coins are item 0 in the profile text, so a balance of 100 before the gift would be stored as
    // count="150".
    EXPECT_THAT(stored, testing::HasSubstr(fmt::format("item=\"0\" count=\"{}\"", coins + 50)));
    EXPECT_TRUE(CurrentUser::main->sessions.at(12).giftReached()) << "marked taken in the same write";
    game.Wait(0.3f);
    EXPECT_FALSE(Shows("BoostersMenu")) << "still on its way";
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals after the gift");
    EXPECT_EQ(Player::Instance->Coin(), coins + 50) << "granted once";
}

TEST_F(BeforeALevel, TheGoalsIgnoreAnAdvertOnceTheyAreGoing) {
    Start(12, 12);
    game.WaitUntil([] { return Shows("BoosterSelector"); }, "the bombs to choose");
    game.Tap("BoosterSelector/Play");
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goals");
    game.Wait(1);
    LevelStartPopup& goals = *UIAssistant::main->FindPanel("BoostersMenu")->GetComponent<LevelStartPopup>();
    // The background tap sends the goals away, so the advert button pressed right after it comes
    // too late and must leave adShowing false.
    goals.OnBGClicked();
    goals.BtnAdClicked();
    EXPECT_FALSE(goals.adShowing);
    // An advert left open as the preview goes does not lock the next one.
    goals.adShowing = true;
    game.WaitUntil([] { return !Shows("BoostersMenu"); }, "the goals to go");
    EXPECT_FALSE(goals.adShowing);
}

TEST(BoosterSelector, DressesItsThemedPartsForTheDifficulty) {
    UiScreen screen(R"(
        <object name="Selector">
          <BoosterSelector/>
          <object name="Play"><Button/></object>
          <object name="Plate" active="false">
            <Image/>
            <LevelThemeImageColor target="." colors="#ffffff, #ff0000, #800080" setupOnAwake="false"/>
          </object>
        </object>)");
    // The plate is inactive and does not set itself up on awake, so its colour can only come from
    // SetTheme reaching hidden children. SuperHard picks the third colour, #800080, whose red is
    // 128/255, about 0.5.
    screen.Get<BoosterSelector>("Selector").SetTheme(LevelDifficulty::SuperHard);
    EXPECT_EQ(screen.Get<LevelThemeImageColor>("Plate").theme, LevelDifficulty::SuperHard);
    const Color purple = screen.Get<Image>("Plate").color;
    EXPECT_GT(purple.r, 0.4f);
    EXPECT_EQ(purple.g, 0);
}

TEST_F(BeforeALevel, TogglesAnswerNothingOnceThePopupGoes) {
    OpenSelector(1, 0, 0);
    game.Tap("BoosterSelector/Line");
    Selector().OnPlayClicked();
    game.Wait(0.5f);
    ASSERT_FALSE(Shows("BoostersMenu")) << "still up, unseen, while the bomb flies";
    BoosterSelection& line = *Selector().selections[0];
    BoosterSelection& area = *Selector().selections[1];
    ASSERT_EQ(line.itemID, ItemID::linebomb);
    ASSERT_EQ(area.itemID, ItemID::simplebomb);
    // The line bomb is already selected, so a click that still worked would deselect it.
    line.OnClicked();
    area.OnClicked();  // none in stock: shown, it would open the shop
    // Gives a wrongly opened shop time to begin loading; the check below therefore covers both
    // loaded and loading.
    game.Wait(0.5f);
    EXPECT_TRUE(line.IsSelected());
    EXPECT_FALSE(Scenes::IsLoaded("Shop") || Scenes::IsLoading("Shop"));
}
