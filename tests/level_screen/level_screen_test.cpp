/*
 * Drives the game into short levels and checks what the level screen does around play: the popups
 * at a level's end and the coins, moves and gift stars they pay, pauses and clocks, star and goal
 * displays, and how the camera fits the board. Most tests load a three-reds level through Start,
 * then act as the player does or call popups, rules and project events directly to reach a state
 * without playing up to it. Much on screen plays out over time, so several waits are themselves
 * part of a check, set just short of or just past a change. The camera tests build a game for each
 * screen size.
 */
#include <gmock/gmock.h>

#include "board/effects/stock_effects.h"
#include "board/field_area.h"
#include "board/level/level_manager.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "features/gifts/gift_boxes.h"
#include "level_compiler/level_text.h"
#include "level_screen/feedback.h"
#include "level_screen/game_camera.h"
#include "level_screen/game_scene.h"
#include "level_screen/popups/item_info_popup.h"
#include "level_screen/popups/level_clear_popup.h"
#include "level_screen/popups/level_fail_popup.h"
#include "level_screen/popups/level_start_popup.h"
#include "level_screen/popups/target_is_reached_popup.h"
#include "level_screen/score_bar.h"
#include "level_screen/three_reds.h"
#include "playtest/board_view.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/timer_goal.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "services/shop/shop.h"
#include "shell/flow/game_controller.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

const std::string threeReds = ThreeRedsLevel();

/// The level screen in the game, playing a level.
class LevelScreen : public testing::Test {
protected:
    // Loads the scene on each call, so a test calls it once. Tests that must prepare the profile
    // or pick a catalogue level before play do these steps themselves.
    void Start(const std::string& level = threeReds) {
        game.LoadScene("OmbreliaGame");
        StartLevel(game, ParseLevelText(level));
    }

    /// A level of three reds with a minute to play them in: its time limit.
    Ref<TimerGoal> StartTimed() {
        // The argument carries two lines of level text, the timer with its 60 seconds and a goal
        // of three reds. Should the level hold no timer goal, the returned reference is empty,
        // which is why callers assert it first.
        Start(ThreeRedsLevel("Timer timer=60\ngoal: colors r=3"));
        for (const Ref<ILevelGoal>& goal : Session().goals)
            if (goal.Is<TimerGoal>()) return goal.As<TimerGoal>();
        return {};
    }

    // Looks up the current session at each call, so it follows a change of level where a kept
    // reference would not.
    SessionInfo& Session() const { return *SessionInfo::current; }
    static int Coins() { return Player::Instance->Coin(); }
    // Asks for the panel's own active flag and not its parents'. The panel must exist, since the
    // result of the search is used unchecked.
    static bool Shows(const std::string& panel) { return UIAssistant::main->FindPanel(panel)->Owner().ActiveSelf(); }

    // Fails the level by hand without spending a move, so the session still has its full count
    // when the offer comes.
    void RunOutOfMoves() {
        LevelRule::Current()->Fail();
        game.WaitUntil([] { return Shows("LosePopup"); }, "the offer of moves");
    }

    void Win() {
        // This one swap brings the three reds together and so meets the level's goal.
        game.Drag({CellOnScreen({2, 2}), CellOnScreen({2, 3})});
        game.WaitUntil([] { return Shows("WinPopup"); }, "the win");
    }

    GameDriver game;
};

}  // namespace

TEST_F(LevelScreen, TheOfferOfMovesChargesOnceHoweverOftenItIsAnswered) {
    Start();
    // Enough to pay the price of 500 more than once, so a second charge would show: 1500 is right,
    // 1000 would mean that both answers were paid for.
    Player::Instance->SetCoin(2000);
    RunOutOfMoves();
    const int before = Coins();
    LevelFailPopup& offer = *LevelFailPopup::main;
    EXPECT_EQ(offer.continuePrice, 500);
    offer.BtnGetExtraMoveByCoin();
    offer.BtnGetExtraMoveByCoin();
    offer.BtnCloseClicked();  // nor does it give up once answered
    game.WaitUntil([] { return LevelRule::Current()->GetMode() == PlayingMode::Wait; }, "play to go on");
    EXPECT_EQ(Coins(), before - 500);
    // The level's 8 moves are all still there, as the failure was called by hand. Five more make
    // 13, and a second payout would make 18.
    EXPECT_EQ(Session().GetMovesCount(), 8 + 5);

    // The next offer in the same play asks more.
    RunOutOfMoves();
    EXPECT_EQ(LevelFailPopup::main->continuePrice, 900);
}

TEST_F(LevelScreen, MovesAreNotSoldWhenTheyCannotSaveTheLevel) {
    Start();
    const int before = Coins();
    // `false` stands for a level that more moves cannot save. The routine runs on the assistant,
    // as nothing in play brings this offer up here.
    UIAssistant::main->StartRoutine(LevelFailPopup::NoMoreMoves(false));
    game.Wait(1.5f);
    LevelFailPopup& offer = *LevelFailPopup::main;
    EXPECT_FALSE(offer.coin2Continue->interactable);
    EXPECT_FALSE(offer.ad2Continue->interactable);
    // Calling the handler goes around the button that is switched off, so the handler itself has
    // to refuse. The offer then still waits for an answer.
    offer.BtnGetExtraMoveByCoin();
    game.Wait(0.5f);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(offer.Wait());
}

TEST_F(LevelScreen, AWinPaysWhatItStillOwesWhenItsPopupGoesEarly) {
    Start();
    const int coins = Coins();
    Win();
    EXPECT_EQ(Coins(), coins + LevelClearPopup::winCoins);
    // The advert's coins set off, and before they or the stars have flown to their counters the popup goes.
    LevelClearPopup& popup = *FindObjectOfType<LevelClearPopup>();
    // The coins are added to the profile when the routine begins, not when they land. The flight
    // is only for show, so cutting it short must not lose them.
    popup.StartRoutine(popup.CollectCoins(LevelClearPopup::advertCoins));
    game.Wait(0.5f);
    EXPECT_EQ(Coins(), coins + LevelClearPopup::winCoins + LevelClearPopup::advertCoins) << "stored as it sets off";
    // Hides the popup at once, with the stars still in the air. What is owed has to be settled in
    // this call, as the next line looks without waiting a frame.
    UIAssistant::main->SetPanelVisible("WinPopup", false, true);
    EXPECT_EQ(Player::Instance->GiftStar(), 3);
    EXPECT_EQ(Coins(), coins + LevelClearPopup::winCoins + LevelClearPopup::advertCoins);
    // Long enough for the flights to have ended. Had they gone on and paid again, the stars would
    // now stand above 3 and the coins above both sums.
    game.Wait(3);
    EXPECT_EQ(Player::Instance->GiftStar(), 3);
    EXPECT_EQ(Coins(), coins + LevelClearPopup::winCoins + LevelClearPopup::advertCoins);
}

TEST_F(LevelScreen, AWinKeepsWhatItOwesWhenTheGameQuitsBeforeItIsPaid) {
    Start();
    const int coins = Coins();
    Win();
    LevelClearPopup& popup = *FindObjectOfType<LevelClearPopup>();
    popup.StartRoutine(popup.CollectCoins(LevelClearPopup::advertCoins));
    game.Wait(0.5f);
    // From here on the values come from the store. `popup` belonged to the game before the restart
    // and must not be touched again, while `coins` is a plain copy and still holds.
    game.Restart();
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
    EXPECT_EQ(Player::Instance->GiftStar(), 3);
    EXPECT_EQ(Coins(), coins + LevelClearPopup::winCoins + LevelClearPopup::advertCoins);
}

// The counterpart of the early close: here the stars have landed before the popup goes, so hiding
// it finds nothing left to pay and the count stays at 3.
TEST_F(LevelScreen, AWinPaysItsGiftStarsOnceWhenTheyLand) {
    Start();
    Win();
    game.Wait(3);
    EXPECT_EQ(Player::Instance->GiftStar(), 3);
    UIAssistant::main->SetPanelVisible("WinPopup", false, true);
    EXPECT_EQ(Player::Instance->GiftStar(), 3);
}

TEST_F(LevelScreen, AWinStoresItsGiftStarsAndItsMarkAsItsPopupOpensAndTheBoxCountsThemAsTheyLand) {
    Start();
    Win();
    // What a kill at this moment would leave: the profile as last written to the store.
    const PrefValues stored = game.machine.prefs->Read();
    EXPECT_THAT(std::get<std::string>(stored.at("currentUser")), testing::HasSubstr("<giftstar>3</giftstar>"));
    EXPECT_TRUE(stored.contains("FirstPass"));
    const GiftBox& box = *FindObjectOfType<GiftBox>();
    // The box lags behind the profile on purpose of the show: the store already says 3 while the
    // box says 0, and it catches up as the stars arrive. Afterwards it follows the profile by
    // itself again.
    EXPECT_EQ(box.amount, 0);
    game.Wait(3);
    EXPECT_EQ(box.amount, 3);
    EXPECT_TRUE(box.AutoUpdate);
    EXPECT_EQ(Player::Instance->GiftStar(), 3);
}

TEST_F(LevelScreen, TheBannerStepsAsideForTheEndOfLevelPopups) {
    game.LoadScene("OmbreliaGame");
    // The scores below are written into the profile, so it has to be there first. They are in
    // place before the level starts, which is why this test does not use Start.
    game.WaitUntil([] { return static_cast<bool>(CurrentUser::main); }, "the profile");
    for (int level = 1; level <= 5; ++level)
        CurrentUser::main->sessions[level].bestScore = 100;  // banners from here on
    StartLevel(game, ParseLevelText(threeReds));
    // The banner is hidden by switching its object off, so the search must include inactive
    // objects. A banner that does not exist counts as not shown.
    const auto bannerShows = [] {
        for (const auto& root : Scenes::Roots())
            for (const auto& canvas : root->GetComponentsInChildren<Canvas>(Search::WithInactive))
                if (canvas->Owner().name == "HouseBanner") return canvas->Owner().ActiveSelf();
        return false;
    };
    game.WaitUntil(bannerShows, "the banner in play");

    for (const std::string popup : {"LosePopup", "WinPopup"}) {
        SCOPED_TRACE(popup);
        UIAssistant::main->SetPanelVisible(popup, true);
        game.Wait(0.5f);
        EXPECT_FALSE(bannerShows());
        UIAssistant::main->SetPanelVisible(popup, false, true);
        // No wait stands before this look: the immediate hide has to bring the banner back within
        // the call.
        EXPECT_TRUE(bannerShows());
    }
}

TEST_F(LevelScreen, NextOnTheLastLevelGoesBackToTheMap) {
    game.LoadScene("OmbreliaGame");
    game.WaitUntil([] { return LevelManager::Instance->IsReady(); }, "the catalogue");
    // Levels are numbered from 1, so the count is also the number of the last one. With 50 levels,
    // design 50 has none after it.
    StartLevel(game, LevelManager::Instance->GetDesign(LevelManager::Instance->Count()));
    std::vector<std::string> warnings;
    Log::OnMessage().Add([&warnings](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning) warnings.push_back(message);
    });
    // Raises the score to three stars first, then ends the level as won without playing it.
    SessionInfo::current->ReachTheThiedStar();
    LevelRule::Current()->Complete();
    game.WaitUntil([] { return Shows("WinPopup"); }, "the win");
    game.Wait(3);
    game.Tap("WinPopup/Next");
    game.WaitUntil([] { return UIAssistant::main->GetCurrentPage()->name == "LevelList"; }, "the map");
    EXPECT_THAT(warnings, testing::Contains("Need More Levels!!!"));
    EXPECT_FALSE(Shows("WinPopup"));
    EXPECT_EQ(Session().outcome, PlayOutcome::Won);
}

TEST_F(LevelScreen, TheFiveMovesWarningComesOnceUntilTheMovesRiseAgain) {
    Start();
    const auto warn = [this](int moves) {
        Session().design.movesCount = moves;
        // The warning is decided when the mode turns to waiting. Changing the count alone would
        // not set it off, so the event is fired by hand.
        Project::onPlayingModeChanged(PlayingMode::Wait);
        game.Frames(2);
        const bool shown = GameScene::Instance->warningCount5->ActiveSelf();
        game.Wait(2);  // it plays for 1.6 s
        return shown;
    };
    EXPECT_FALSE(warn(6));
    EXPECT_TRUE(warn(5));
    EXPECT_FALSE(GameScene::Instance->warningCount5->ActiveSelf());
    // The count is still 5 and the warning has been given. The 7 on the next line is what arms it
    // again, after which 5 warns once more.
    EXPECT_FALSE(warn(5));
    EXPECT_FALSE(warn(7));
    EXPECT_TRUE(warn(5));
}

TEST_F(LevelScreen, TheHomeOrMenuKeyDuringPlayPausesTheLevelWhenTheGameComesBack) {
    Start();
    // The empty third entry is the control: the game goes away and comes back with no key pressed,
    // and the pause must not open. Its trace reads -1.
    for (const std::optional<Key> key : {std::optional(Key::Home), std::optional(Key::Menu), std::optional<Key>()}) {
        SCOPED_TRACE(key ? static_cast<int>(*key) : -1);
        if (key) Input::QueueKey(*key);
        // The key has to be read while the game still runs, so these frames come before it is
        // paused.
        game.Frames(2);
        Application::Current().SetPaused(true);
        game.Frames(2);
        EXPECT_FALSE(Shows("Pause")) << "nothing happens while the game is away";
        Application::Current().SetPaused(false);
        game.Wait(1);
        EXPECT_EQ(Shows("Pause"), key.has_value());
        UIAssistant::main->SetPanelVisible("Pause", false);
        game.Wait(1);
    }
}

TEST_F(LevelScreen, TheLevelsClocksStandStillWhileItIsPaused) {
    const Ref<TimerGoal> timer = StartTimed();
    ASSERT_TRUE(timer);
    int hints = 0;
    Project::onHintShown.Add([&hints] { ++hints; });

    game.Wait(3);
    const int left = timer->time;
    game.Tap(GameScene::Instance->settingBtn->name);
    game.WaitUntil([] { return Shows("Pause"); }, "the pause");
    game.Wait(12);  // longer than a hint takes to come
    EXPECT_EQ(timer->time, left) << "the time limit runs on under the pause";
    EXPECT_EQ(hints, 0) << "a hint came under the pause";

    game.Tap("Pause/Continue");
    game.WaitUntil([] { return !Shows("Pause"); }, "the level again");
    game.Wait(3);
    // The clock is read in whole seconds, so it may be one off either way. With 57 left at the
    // pause, 53 to 55 pass after three more seconds of play.
    EXPECT_NEAR(timer->time, left - 3, 1);
    game.Wait(8);
    // Eleven seconds of play since the pause have brought exactly one hint, so the hint clock went
    // on again after standing still.
    EXPECT_EQ(hints, 1);
}

TEST_F(LevelScreen, TheTimeLimitWaitsWhileTheShopOrABoostersCardLiesOverTheLevel) {
    // A booster button that the player has none of opens one or the other in the middle of the level.
    const Ref<TimerGoal> timer = StartTimed();
    ASSERT_TRUE(timer);

    // The functions are plain pointers, so the lambdas in the table can capture nothing and reach
    // the game only through statics.
    struct Case {
        const char* name;
        void (*open)();
        void (*close)();
        bool (*shows)();
    };
    // The two are recognised differently: the shop by whether its object exists, the card by
    // whether its panel is on.
    const Case cases[] = {
        {"the shop", [] { Shop::Show(); }, [] { Shop::Hide(); }, [] { return FindObjectOfType<Shop>() != nullptr; }},
        {"the booster's card", [] { ItemInfoPopup::Open(ItemID::tornado); },
         [] { UIAssistant::main->SetPanelVisible(ItemInfoPopup::panelName, false); },
         [] { return Shows(ItemInfoPopup::panelName); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        game.Wait(2);
        // Read anew on each pass. Only some five seconds of each pass count, two before opening
        // and three after closing, so the 60 seconds do not run out.
        const int left = timer->time;
        test.open();
        game.WaitUntil(test.shows, test.name);
        game.Wait(5);
        EXPECT_EQ(timer->time, left) << "the time limit runs on under " << test.name;

        test.close();
        game.WaitUntil([&test] { return !test.shows(); }, "the level again");
        game.Wait(3);
        EXPECT_NEAR(timer->time, left - 3, 1);
    }
}

TEST_F(LevelScreen, MetGoalsAreCelebratedOnceAndTheBonusWaitsForTheEnd) {
    Start();
    int proceeded = 0;
    // Adding the flag counts the answers that say to go on: true adds 1, false adds 0.
    const auto ask = [&proceeded] { Project::onMovesBonusBefore([&proceeded](bool go) { proceeded += go; }); };
    ask();
    game.Wait(1);
    ask();  // the loop asks on every pass over met goals
    EXPECT_EQ(FindObjectsOfType<TargetIsReachedPopup>().size(), 1u);
    // 4.1 seconds after the first request and 3.1 after the second. The next wait reaches 4.4, by
    // which time both are answered. Had the second request begun a celebration of its own, it
    // would still be running then.
    game.Wait(3.1f);
    EXPECT_EQ(proceeded, 0);
    game.Wait(0.3f);
    EXPECT_EQ(proceeded, 2);
    EXPECT_TRUE(FindObjectsOfType<TargetIsReachedPopup>().empty());

    // The bonus's own passes over the goals go straight on.
    ask();
    // Two frames are far too short for another celebration, so the third request must have been
    // answered directly.
    game.Frames(2);
    EXPECT_EQ(proceeded, 3);
    EXPECT_TRUE(FindObjectsOfType<TargetIsReachedPopup>().empty());
}

TEST_F(LevelScreen, PassingTwoStarsAtOnceAnnouncesTheHigherOnce) {
    Start();
    std::vector<StarType> announced;
    ScoreBar::onStarGet->Add([&announced](StarType star) { announced.push_back(star); });
    // The 25 points arrive in one step and pass the first two stars together. The list must hold
    // the second star alone, neither both nor the same one twice.
    Session().AddScorePoint(25);
    game.Frames(2);
    EXPECT_THAT(announced, testing::ElementsAre(StarType::Second));
    EXPECT_TRUE(GameScene::Instance->GetStarPlaceHolder(StarType::Second));
}

TEST_F(LevelScreen, AStarReachedBurstsAtItsMarkerOnTheScoreBar) {
    Start();
    Session().AddScorePoint(25);
    game.Frames(2);
    const Vec2 marker = GameScene::Instance->GetStarPlaceHolder(StarType::Second)->Owner().Position();
    const auto bursts = FindObjectsOfType<ParticleEffect>();
    // Positions are compared exactly, so the burst must be put on the marker itself. Other effects
    // elsewhere on the screen do not count.
    EXPECT_EQ(std::ranges::count_if(
                  bursts, [&](const Ref<ParticleEffect>& burst) { return burst->Owner().Position() == marker; }),
              1);
}

TEST(LevelScreenCamera, TheBoardFitsItsRectangleOnEveryScreen) {
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{540, 1200}, PixelSize{768, 1024}}) {
        // The screen size is fixed when the game is built, so each size needs a new driver and
        // these tests use no fixture.
        GameDriver game({.size = size});
        game.LoadScene("OmbreliaGame");
        StartLevel(game, ParseLevelText(threeReds));
        const Box board = Rect::Of(FindObjectOfType<FieldArea>()->Owner()).WorldBox();
        const area& cells = SessionInfo::current->activeArea;
        const float cell = Project::main->slot_offset;
        // The outer edges of the corner cells, in screen pixels, and the board's rectangle.
        const Vec2 low = Camera::Main()->WorldToScreen(cells.position.ToVec2() * cell);
        // Cell i reaches from i to i + 1 cell widths, so adding the size gives the far edge of the
        // last cell. A field at 0 that is five cells wide runs from 0 to 5.
        const Vec2 high = Camera::Main()->WorldToScreen((cells.position + cells.size).ToVec2() * cell);
        const Vec2 boxLow = Camera::Main()->WorldToScreen(board.min);
        const Vec2 boxHigh = Camera::Main()->WorldToScreen(board.max);
        // Packs both sides into one number for the failure message: 540 by 960 reads 5400960.
        SCOPED_TRACE(size.width * 10000 + size.height);
        EXPECT_GE(low.x, boxLow.x - 1);
        EXPECT_GE(low.y, boxLow.y - 1);
        EXPECT_LE(high.x, boxHigh.x + 1);
        EXPECT_LE(high.y, boxHigh.y + 1);
        // And fills it one way or the other.
        EXPECT_TRUE(std::abs(high.x - low.x - (boxHigh.x - boxLow.x)) < 2 ||
                    std::abs(high.y - low.y - (boxHigh.y - boxLow.y)) < 2);
    }
}

TEST(LevelScreenCamera, ShortScreensShrinkTheBarsToGiveTheBoardRoomClearOfThem) {
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{540, 1200}, PixelSize{768, 1024}}) {
        GameDriver game({.size = size});
        game.LoadScene("OmbreliaGame");
        StartLevel(game, ParseLevelText(threeReds));
        SCOPED_TRACE(size.width * 10000 + size.height);
        const auto box = [](const char* path) { return Rect::Of(*GameScene::Instance->Owner().Find(path)).WorldBox(); };
        const Box board = box("Board");
        const Vec2 side = Camera::Main()->WorldToScreen(board.max) - Camera::Main()->WorldToScreen(board.min);
        // The shorter side of the board's rectangle must be at least 0.7 of the screen's width:
        // 378 pixels of 540. The two checks after it keep the bars from reaching into the room won
        // this way.
        EXPECT_GE(std::min(std::abs(side.x), std::abs(side.y)), 0.7f * static_cast<float>(size.width));
        EXPECT_GE(box("Top/LevelTitle").min.y, board.max.y);
        EXPECT_LE(box("Bottom/Boosters").max.y, board.min.y);
    }
}

TEST_F(LevelScreen, EveryPraiseCountsWhileTheFirstStillShows) {
    Start();
    std::vector<std::string> heard;
    Feedback::OnPlayFeedback->Add([&heard](const std::string& name) { heard.push_back(name); });
    Feedback::Play("Multimatch");
    Feedback::Play("Megamatch");
    Feedback::Play("Unknown");
    // A praise adds its points even when its text cannot be shown. The unknown name adds none, yet
    // listeners still hear it.
    EXPECT_EQ(Session().GetScore(), 200 + 500);
    EXPECT_EQ(Feedback::main->text->text, "Splendid!");
    EXPECT_THAT(heard, testing::ElementsAre("Multimatch", "Megamatch", "Unknown"));
}

TEST_F(LevelScreen, TheGoalPreviewGoesByItselfAndNotAtAnEarlyTap) {
    Start();
    std::vector<bool> hidden;
    LevelStartPopup::OnHidePopup->Add([&hidden](bool rewarded) { hidden.push_back(rewarded); });
    GameController::Instance()->RestartLevel();
    game.WaitUntil([] { return Shows("BoostersMenu"); }, "the goal preview");
    game.Wait(0.3f);
    game.Tap("Background");
    game.Wait(0.3f);
    EXPECT_TRUE(Shows("BoostersMenu"));
    // Together with the two short waits this comes to nearly 3.5 seconds since the preview was
    // seen. The single `false` in the list shows that it was hidden once, and without a reward.
    game.Wait(2.2f + 0.667f);
    EXPECT_FALSE(Shows("BoostersMenu"));
    EXPECT_THAT(hidden, testing::ElementsAre(false));
}

TEST_F(LevelScreen, TheBoardCameraEndsOneSlideBeforeItBeginsTheNext) {
    Start();
    GameCamera& camera = *GameCamera::main;
    const Vec2 home = camera.Owner().Position();
    camera.StartRoutine(camera.HideFieldRoutine());
    // Asked for while the slide out has only begun. The slide back must wait for it: after half a
    // second the camera is still far to the left of home, and by two seconds it has returned.
    camera.ShowField(20);
    game.Wait(0.5f);
    EXPECT_LT(camera.Owner().Position().x, home.x - 2);  // still on its way out
    game.Wait(1.5f);
    EXPECT_EQ(camera.Owner().Position(), home);
    EXPECT_FALSE(camera.animate);
}

TEST_F(LevelScreen, AGoalCounterBumpsWhenItDropsAndCompletesOnce) {
    Start();
    TargetCounter& shown = *FindObjectOfType<TargetCounter>();
    const auto scale = [&shown] { return shown.counter->Owner().LocalScale().x; };
    shown.ShowValue("2");
    EXPECT_EQ(scale(), 0);  // hidden for a moment, then it grows back past its size
    game.Wait(0.2f + 0.3f);
    EXPECT_GT(scale(), 1);
    game.Wait(0.1f);
    EXPECT_EQ(scale(), 1);
    shown.ShowValue("9");  // a rise only rewrites the number
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(shown.GetCounterValue(), 9);
    // The text is taken as a number as a whole or not at all: the leading 1 is not used, and -1
    // stands for no number.
    shown.SetCounterText("1a2");
    EXPECT_EQ(shown.GetCounterValue(), -1);

    // Puts the rule in a known mode first, so that the matching mode seen at the end can only come
    // from Complete.
    LevelRule::Current()->SetMode(PlayingMode::Wait);
    shown.Complete();
    EXPECT_EQ(shown.counter->text, "0");
    EXPECT_FALSE(shown.counter->Owner().ActiveSelf());
    EXPECT_EQ(LevelRule::Current()->GetMode(), PlayingMode::Matching);
}

TEST_F(LevelScreen, ARewardedGoalPreviewAddsFiveMoves) {
    Start();
    const int before = Session().GetMovesCount();
    // No preview is on show here. Firing its event with `true` is enough, since the moves are
    // given by whoever listens to it.
    LevelStartPopup::OnHidePopup->Invoke(true);
    game.Wait(1.5f);
    EXPECT_EQ(Session().GetMovesCount(), before + 5);
}

TEST_F(LevelScreen, AKeptBestScoreCountsAStarAtItsScoreAsTheLevelDid) {
    game.LoadScene("OmbreliaGame");
    game.WaitUntil([] { return LevelManager::Instance->IsReady() && CurrentUser::main; }, "the catalogue");
    const LevelDesign design = LevelManager::Instance->GetDesign(1);
    // Each threshold is tried at its edge: one point below it does not earn the star, the exact
    // score does. The screen's count and the map's are worked out apart and must agree.
    for (const auto& [score, stars] : std::vector<std::pair<int, int>>{{0, 0},
                                                                       {design.firstStarScore - 1, 0},
                                                                       {design.firstStarScore, 1},
                                                                       {design.secondStarScore, 2},
                                                                       {design.thirdStarScore - 1, 2},
                                                                       {design.thirdStarScore, 3},
                                                                       {design.thirdStarScore + 1, 3}}) {
        CurrentUser::main->sessions[1].bestScore = score;
        EXPECT_EQ(ScoreStarFromMemory::HowManyStars(1), stars) << score;
        EXPECT_EQ(LevelManager::Instance->GetStarCount(1, score), stars) << "on the map: " << score;
    }
    // A level number past the end of the catalogue has no thresholds to compare with and gives 0.
    EXPECT_EQ(ScoreStarFromMemory::HowManyStars(LevelManager::Instance->Count() + 1), 0);

    // The star icons of a chosen level light at their score exactly.
    LevelDesign::selected = design;
    const Ref<ScoreStar> icons = SceneObject::Create("Stars")->AddComponent<ScoreStar>();
    // Makes the icons go by the kept best score, as no level is being played here.
    icons->fromCurrentScore = false;
    CurrentUser::main->sessions[1].bestScore = design.firstStarScore;
    EXPECT_TRUE(icons->GetStar(StarType::First));
    EXPECT_FALSE(icons->GetStar(StarType::Second));
    EXPECT_TRUE(icons->GetStar(StarType::None)) << "no threshold";
}
