/*
 * Plays the shell from its start through levels, map, shop and restart on a headless machine, and
 * checks what a player would see or hear. The Game fixture loads the game scene and returns once
 * level 1 is in play with the cover lifted; tests then act through the controllers and wait with
 * RunUntil or Rests, because page and level changes take frames to finish. Much of the state sits
 * in static instances such as CurrentUser, SessionInfo and Prefs. Progress is therefore written to
 * the current user before the map is opened, so that the map is shown with it. Tests of the start
 * itself, or of a single component, use a plain TestApp.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "board/level/level_design.h"
#include "board/level/level_manager.h"
#include "core/audio/audio_assistant.h"
#include "core/screen_effects/effect_controller.h"
#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/base/time.h"
#include "engine/data/resources.h"
#include "engine/draw/device/software_device.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/storage/data_folder.h"
#include "rules/session/session_info.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/product_id.h"
#include "shell/app/app_manager.h"
#include "shell/app/logo_scene.h"
#include "shell/flow/game_controller.h"
#include "shell/map/home_scene.h"
#include "shell/map/level_map.h"
#include "shell/map/main_scene.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"
#include "support/test_app.h"

using testing::HasSubstr;

namespace {

/// The game scene, on a first start: it goes straight into level 1.
struct Game : TestApp {
    // Play begins before the cover is necessarily gone, so the two waits come one after the other.
    // A failed wait is recorded but does not stop the constructor.
    explicit Game(HeadlessPlatform headless = {}) : TestApp(std::move(headless)) {
        Scenes::Load("OmbreliaGame");
        EXPECT_TRUE(RunUntil(IsPlaying));
        EXPECT_TRUE(RunUntil([] { return !IsCovered(); }));
    }

    GameController& Flow() const { return *GameController::Instance(); }

    // There may be no session yet, so the pointer is tested before its flag.
    static bool IsPlaying() { return SessionInfo::current && SessionInfo::current->isPlaying; }

    // A cover that does not exist counts as lifted, so waiting for it to go also ends when none
    // was made.
    static bool IsCovered() {
        const auto cover = EffectController::Instance->GetObject("TransitionEffect");
        return cover && cover->Owner().ActiveSelf();
    }

    static std::string Page() { return UIAssistant::main->GetCurrentPage()->name; }

    /// Settled on that page, with the cover lifted.
    bool Rests(const std::string& page) {
        // Both conditions must hold in the same check: the new page may already be current while
        // the cover still hides it.
        return RunUntil([&] { return Page() == page && !IsCovered(); }, 10);
    }

    // Returns only when the map's page has settled, so callers can look for its objects straight
    // away.
    void GoToMap() {
        Flow().BackToMain();
        EXPECT_TRUE(Rests("LevelList"));
    }
};

std::string FirstLevelText() {
    return Resources::Text("Levels/level_1").value();
}

/// What two boxes share; empty or inside out when nothing.
Box Common(const Box& one, const Box& other) {
    // Takes the larger of the lower corners and the smaller of the upper ones. On one axis, 0 to
    // 10 and 5 to 15 share 5 to 10, while 0 to 10 and 20 to 30 give 20 to 10, which is inside out.
    return {{std::max(one.min.x, other.min.x), std::max(one.min.y, other.min.y)},
            {std::min(one.max.x, other.max.x), std::min(one.max.y, other.max.y)}};
}

bool Overlap(const Box& one, const Box& other) {
    const Box common = Common(one, other);
    // The comparison is strict on both axes, so boxes that merely touch along an edge do not
    // overlap.
    return common.min.x < common.max.x && common.min.y < common.max.y;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first occurrence only. The text must contain what is sought: otherwise find
    // gives npos and replace throws std::out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

}  // namespace

TEST(GameController, LiftsTheCoverAndShowsAWayOnWhenALevelCannotBePlayed) {
    // Each case holds a way to start a level that cannot be played, the page where the player
    // should end up and a part of the expected error. An empty error leaves the log unchecked.
    const struct {
        const char* what;
        std::function<void(GameController&)> start;
        const char* page;
        const char* error;
    } cases[] = {
        {"a level beyond the catalogue", [](GameController& flow) { flow.StartLevel(9999); }, "MoreLevels", ""},
        {"a broken level file",
         [](GameController& flow) {
             // Cut off in the middle of its cells.
             flow.StartLevel(LevelDesign::Preload(FirstLevelText().substr(0, 700)));
         },
         "LevelList", "cannot be played"},
        {"a level without a rule",
         [](GameController& flow) {
             // The level's text stays well formed and loses only the type of its rule, so this
             // failure comes later than that of the file that was cut short.
             flow.StartLevel(
                 LevelDesign::Preload(Replaced(FirstLevelText(), "type=\"MatchThreeSwapRule\"", "type=\"\"")));
         },
         "LevelList", "Level 1"},
    };
    for (const auto& [what, start, page, error] : cases) {
        SCOPED_TRACE(what);
        // Each case gets a game of its own, so a failed start cannot influence the next one.
        Game game;
        game.GoToMap();
        start(game.Flow());
        EXPECT_TRUE(game.Rests(page));
        const auto errors = game.TakeErrors();
        if (*error) EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(error)));
        // A flag left up would make the controller ignore later starts, which the start of level 1
        // below would show.
        EXPECT_FALSE(game.Flow().isLoadingLevel);

        // The way out is only good if play can go on from it, so a sound level has to start
        // afterwards.
        game.Flow().StartLevel(1);
        EXPECT_TRUE(game.RunUntil(Game::IsPlaying));
        EXPECT_EQ(SessionInfo::current->level(), 1);
    }
}

TEST(GameController, RestartCountsTheLeftPlayAndIgnoresAStartWhileTheLevelIsOnItsWay) {
    Game game;
    // No frame runs between the two calls, so the start of level 2 arrives while level 1 is still
    // loading. It must be dropped, not queued: the session that follows is level 1.
    game.Flow().RestartLevel();
    game.Flow().StartLevel(2);
    EXPECT_TRUE(game.RunUntil(Game::IsPlaying));
    EXPECT_TRUE(game.Rests("Field"));
    EXPECT_EQ(SessionInfo::current->level(), 1);

    // The play that was left counts once in the total and once as escaped. The play now running
    // has not been added to either number.
    const User::LevelStatistic& played = CurrentUser::main->sessions.at(1);
    EXPECT_EQ(played.totalCount, 1);
    EXPECT_EQ(played.escapedCount, 1);
    EXPECT_EQ(CurrentUser::main->sessionCount, 1);
}

TEST(GameController, TheMapPlaysItsMusicAndEachLevelItsOwn) {
    Game game;
    // A reference, not a copy, so that each comparison below reads the track of that moment.
    const std::string& track = AudioAssistant::main->currentTrack;
    EXPECT_EQ(track, "Level");
    game.GoToMap();
    EXPECT_EQ(track, "Map");
    game.Flow().StartLevel(1);
    EXPECT_TRUE(game.RunUntil(Game::IsPlaying));
    EXPECT_TRUE(game.Rests("Field"));
    EXPECT_EQ(track, "Level");
}

TEST(GameController, GivesAnInterstitialEveryHundredSecondsOfGameTimeAtMost) {
    Game game;
    GameController& flow = game.Flow();
    // The interval must be exceeded: exactly 100 seconds is still too early, and 100.5 is enough.
    const std::pair<double, bool> cases[] = {{0, false}, {100, false}, {100.5, true}, {30, false}};
    for (const auto& [secondsSince, available] : cases) {
        // Moves the record back instead of waiting, so each case sets its own distance from now
        // and does not depend on the case before.
        flow.recordGameTime = Time::Now() - secondsSince;
        EXPECT_EQ(flow.IsAvailableInterstitialAd(), available) << secondsSince;
        // An answer of yes starts the next interval at once.
        if (available) EXPECT_FALSE(flow.IsAvailableInterstitialAd());
    }
}

TEST(AppManager, SaysWhatFailedAndEndsTheRunWhenTheGameCannotStart) {
    // Works on a copy of the data folder, because the test takes a file away. What an earlier run
    // may have left is deleted first, since copying onto existing files would fail.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "ombrelia-without-catalogue";
    std::filesystem::remove_all(data);
    std::filesystem::copy(DataFolder::DefaultPath(), data,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links);
    // The copy consists of hard links, so this removes only the link in the temporary folder and
    // the real catalogue keeps its contents.
    std::filesystem::remove(data / "LevelInfoAsset.xml");

    HeadlessPlatform headless;
    headless.dataFolder = data.string();
    TestApp app(headless);
    Scenes::Load("OmbreliaGame");
    // The failure must lead to a request to quit within the time limit, and not leave the game
    // waiting on a scene that cannot start.
    EXPECT_TRUE(app.RunUntil([] { return Application::Current().QuitRequest().has_value(); }, 5));
    EXPECT_EQ(Application::Current().QuitRequest(), EXIT_FAILURE);
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(HasSubstr("LevelInfoAsset")));
    // The start was given up, so nothing that waits for this flag may take the game for ready.
    EXPECT_FALSE(*AppManager::Initialized);
    std::filesystem::remove_all(data);
}

TEST(AppManager, GrantsWhatIsBoughtWithASoundAndTurnsAdvertsOffForGood) {
    Game game;
    int inventoryChanges = 0;
    int advertsRemoved = 0;
    Player::onInventoryChanged->Add([&] { ++inventoryChanges; });
    AppManager::onRemoveAdsPurchase->Add([&] { ++advertsRemoved; });
    // The coins are read before buying, so the checks measure the difference and do not depend on
    // what a new player is given.
    const int coins = Player::Instance->Coin();

    // Raises the shop's event directly, so the test covers what follows a purchase and needs no
    // shop.
    IAPManager::OnPurchasedProductEvent->Invoke(ProductID::Coins1);
    EXPECT_EQ(Player::Instance->Coin(), coins + 500);
    EXPECT_TRUE(AppManager::AdAvailable());
    EXPECT_EQ(game.machine.audio->TimesPlayed("ui/buy"), 1);

    IAPManager::OnPurchasedProductEvent->Invoke(ProductID::RemoveAds);
    EXPECT_EQ(Player::Instance->Coin(), coins + 500);
    // The switch is looked up in the stored preferences as well as through AppManager, because it
    // has to outlast the run.
    EXPECT_EQ(Prefs::GetInt("ad_available"), 0);
    EXPECT_FALSE(AppManager::AdAvailable());
    EXPECT_EQ(advertsRemoved, 1);
    // Both purchases are counted here, although the second one left the coins as they were.
    EXPECT_EQ(inventoryChanges, 2);
}

TEST(LevelMap, ShowsTheWayAheadAndNoStarsForAWonLevelThatTheCatalogueLacks) {
    Game game;
    const int beyond = LevelManager::Instance->Count() + 1;  // won, though the catalogue lacks it
    for (const int level : {1, 2, beyond})
        CurrentUser::main->UpdateLevelStatistic(level, [](User::LevelStatistic& won) { won.bestScore = 1000000; });
    game.GoToMap();

    // Finds a level's item by its number and gives null when no such item exists, which is why the
    // three items are asserted before any of them is used.
    const auto item = [](int number) -> const LevelMapItem* {
        for (const auto& shown : FindObjectsOfType<LevelMapItem>())
            if (shown->Number == number) return shown.Get();
        return nullptr;
    };
    // Adds the active flags up as 0 or 1, so the sum is the number of stars that show.
    const auto starsOf = [&](int number) {
        int stars = 0;
        for (const auto& star : item(number)->stars) stars += star->ActiveSelf();
        return stars;
    };
    ASSERT_TRUE(item(beyond) && item(beyond + 1) && item(beyond + 2));
    EXPECT_EQ(starsOf(beyond), 0);
    // Since the level before it is won, the first of these is open and has the "on" picture. The
    // one after it is still closed.
    EXPECT_EQ(item(beyond + 1)->stageImage->picture, item(beyond + 1)->onSprite);
    EXPECT_EQ(item(beyond + 2)->stageImage->picture, item(beyond + 2)->offSprite);

    // Open on the map, but not in the catalogue: nothing starts.
    LevelMap::Instance->ItemClicked(beyond + 1);
    game.Run(1);
    EXPECT_EQ(Game::Page(), "LevelList");
}

TEST(MainScene, PlayPastTheLastLevelSaysThatMoreAreComingAndLeadsBack) {
    Game game;
    // Wins the whole catalogue, so that the next level to play is one that does not exist.
    for (int level = 1; level <= LevelManager::Instance->Count(); ++level)
        CurrentUser::main->UpdateLevelStatistic(level, [](User::LevelStatistic& won) { won.bestScore = 1000000; });
    game.GoToMap();
    MainScene::Instance->BtnLevelStartClicked();
    ASSERT_TRUE(game.Rests("MoreLevels"));
    // Presses the button that the page offers instead of calling the controller, so the wiring of
    // the button is tested too.
    UIAssistant::main->Owner().Find("MoreLevels/Layout/Map")->GetComponent<Button>()->OnPointerClick();
    EXPECT_TRUE(game.Rests("LevelList"));
}

TEST(LevelMap, WindsFromOneLevelToTheNextAcrossTheRowsAndUpAtTheirEnds) {
    Game game;
    game.GoToMap();
    game.Run(1);
    // A missing level is recorded as a failure and answered with the zero point, so that the loops
    // go on and report the other levels as well.
    const auto centre = [](int number) {
        for (const auto& shown : FindObjectsOfType<LevelMapItem>())
            if (shown->Number == number) return Rect::Of(shown->Owner()).WorldCentre();
        ADD_FAILURE() << "level " << number << " is not in sight";
        return Vec2(0);
    };
    // Rows hold five levels here and change direction: 1 to 5 run to the right, 6 to 10 to the
    // left, and 11 onwards to the right again.
    for (const int level : {1, 2, 3, 4, 11, 12}) EXPECT_LT(centre(level).x, centre(level + 1).x) << level;
    for (const int level : {6, 7, 8, 9}) EXPECT_GT(centre(level).x, centre(level + 1).x) << level;
    // Up the side of the map to the next row.
    for (const int level : {5, 10}) {
        // Where a row ends, the next level stands straight above: the same x within a hundredth,
        // and a greater y.
        EXPECT_NEAR(centre(level).x, centre(level + 1).x, 0.01f) << level;
        EXPECT_LT(centre(level).y, centre(level + 1).y) << level;
    }
}

TEST(LevelMap, FitsAsManyButtonsToARowAsItsWidthHolds) {
    TestApp app;
    // Arrange takes the width as an argument, so a spawned map is enough and no scene has to be
    // loaded.
    const LevelMap& map = *app.Spawn<LevelMap>();
    // The row counts fit 1000 divided by the capacity, plus 3: 250 + 3 for four buttons and 200 +
    // 3 for five. The space is shared among the gaps, three for four buttons, as in 148 / 3. A
    // single button has no gap and gets a space of 0, and even a width of 0 still holds one
    // button.
    const struct {
        float width;
        int capacity;
        int rows;
        float space;
    } cases[] = {{1200, 4, 253, 148.0f / 3}, {1536, 5, 203, 67.5f}, {440, 1, 1003, 0}, {0, 1, 1003, 0}};
    for (const auto& [width, capacity, rows, space] : cases) {
        const LevelMap::Layout layout = map.Arrange(width);
        EXPECT_EQ(layout.capacity, capacity) << width;
        EXPECT_EQ(layout.count, rows) << width;
        EXPECT_FLOAT_EQ(layout.space, space) << width;
    }
}

TEST(LevelMap, OpensOnTheNextStopAndKeepsEveryStopClearOfTheButtonsOnPhoneAndTablet) {
    // Two phone shapes and a tablet are each tried with four states of progress, from a new player
    // to 99 levels won, because both the shape and the scroll position decide what lies under the
    // buttons.
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{540, 1200}, PixelSize{768, 1024}}) {
        for (const int latest : {0, 19, 49, 99}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " after level " << latest);
            HeadlessPlatform machine;
            // The machine gets its screen before the game is built, so the layout is made for this
            // size from the first frame.
            machine.screen = std::make_shared<SoftwareDevice>(size);
            Game game(machine);
            // With a latest level of 0 the loop does nothing, and the next stop is level 1.
            for (int level = 1; level <= latest; ++level)
                CurrentUser::main->UpdateLevelStatistic(level, [](User::LevelStatistic& won) { won.bestScore = 1000; });
            game.GoToMap();
            game.Run(1);

            SceneObject& page = MainScene::Instance->Owner();
            const Box view = Rect::Of(*page.Find("Map")).WorldBox();
            std::vector<Box> stops;  // the parts of each stop that show
            Box next;
            for (const auto& stop : FindObjectsOfType<LevelMapItem>()) {
                if (!stop->Owner().ActiveInTree()) continue;
                // The parts are measured one by one because a stop's own box need not match what
                // it draws. A hidden part covers nothing and is passed over.
                for (const char* part : {"Stage", "Goal", "Gift"}) {
                    SceneObject& shown = *stop->Owner().Find(part);
                    if (!shown.ActiveInTree()) continue;
                    const Box box = Rect::Of(shown).WorldBox();
                    // Parts are clipped to the map's window: what has scrolled out of it cannot be
                    // covered by a button outside.
                    if (Overlap(box, view)) stops.push_back(Common(box, view));
                }
                // The next stop keeps its whole box, unclipped, so that the check below notices
                // when it is partly out of view.
                if (stop->Number == latest + 1) next = Rect::Of(stop->Owner()).WorldBox();
            }
            // A quarter of the stop's height must stay free above and below it: a stop 200 high
            // needs more than 50 on either side.
            const float margin = next.Size().y / 4;
            EXPECT_GT(next.min.y, view.min.y + margin);
            EXPECT_LT(next.max.y, view.max.y - margin);

            for (const auto& button : page.GetComponentsInChildren<Button>()) {
                SceneObject& object = button->Owner();
                // The stops are buttons themselves and would each cover their own box, so they are
                // left out, as is whatever does not show.
                if (!object.ActiveInTree() || object.GetComponent<LevelMapItem>()) continue;
                const Box box = Rect::Of(object).WorldBox();
                for (const Box& stop : stops) EXPECT_FALSE(Overlap(box, stop)) << object.name << " covers a stop";
                // The offers and events stand beside the map, not over it, so that no stop scrolls under them.
                const Ref<SceneObject> strip = object.Parent();
                if (strip && (strip->name == "Offers" || strip->name == "Events"))
                    EXPECT_FALSE(Overlap(box, view)) << object.name << " stands over the map";
            }
        }
    }
}

TEST(AppManager, PutsTheStoredSwitchesBackOnTheMixerAtEachStart) {
    Game game;
    // Full volume is 0 decibels. Turning the music off must change its own channel only, and must
    // be stored for the next start.
    EXPECT_EQ(Mixer::Decibels(Mixer::Channel::Music), 0);
    AppManager::SetBGMEnable(false);
    EXPECT_EQ(Prefs::GetInt("bgm_enable"), 0);
    EXPECT_EQ(Mixer::Decibels(Mixer::Channel::Music), Mixer::offDecibels);
    EXPECT_EQ(Mixer::Decibels(Mixer::Channel::Effects), 0);

    // Remembered before the restart, because the second start must find the date and keep it
    // instead of writing a new one.
    const std::string installed = Prefs::GetString("install_date");
    game.Restart();
    Scenes::Load("OmbreliaGame");
    // Waits for the initialisation and not for play, since that is when the stored switches have
    // been applied.
    EXPECT_TRUE(game.RunUntil([] { return *AppManager::Initialized; }));
    EXPECT_EQ(Mixer::Decibels(Mixer::Channel::Music), Mixer::offDecibels);
    EXPECT_FALSE(AppManager::BGMEnable());
    EXPECT_EQ(Prefs::GetString("install_date"), installed);
    // Without this check, two empty strings would pass the comparison above.
    EXPECT_FALSE(installed.empty());
}

TEST(HomeScene, ChimesAsItsSignGoesUpForAReturningPlayer) {
    Game game;
    // One won level makes this a returning player, who is shown the home scene instead of being
    // sent into level 1.
    CurrentUser::main->UpdateLevelStatistic(1, [](User::LevelStatistic& won) { won.bestScore = 1000; });
    // The win must be in storage before the restart, because the next run reads the profile from
    // there.
    CurrentUser::main->Save();
    game.Restart();
    Scenes::Load("OmbreliaGame");
    ASSERT_TRUE(game.RunUntil([] { return *HomeScene::Showing; }));
    game.Run(2);
    // Two seconds leave time for the sign to go up. The count has to be exactly one, so a repeated
    // chime fails as well.
    EXPECT_EQ(game.machine.audio->TimesPlayed("ui/logo"), 1);
}

TEST(LogoScene, FillsItsBarToTheEndBeforeTheGameTakesOver) {
    TestApp app;
    Scenes::Load("Logo");
    const auto& logo = *FindObjectOfType<LogoScene>();
    // The two Refs are kept apart from the scene object because the logo scene goes away during
    // the loop. A Ref can then be tested, which the loop does before it reads the bar.
    const Ref<Label> text = logo.progressText;
    const Ref<Image> bar = logo.progressImage;
    std::vector<std::string> shown;
    float lastFill = 0;
    while (!Scenes::IsLoaded(LogoScene::gameScene) && shown.size() < 2000) {
        app.Frames();
        if (!bar) break;
        // The bar may stand still from one frame to the next, but it may never go back.
        EXPECT_GE(bar->fill, lastFill);
        lastFill = bar->fill;
        // A text is added only when it differs from the last one, so a caption that stays for many
        // frames is listed once.
        if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    EXPECT_TRUE(Scenes::IsLoaded(LogoScene::gameScene));
    // Holds the last value seen while the bar still existed, so the bar must have been full before
    // the scene was replaced.
    EXPECT_EQ(lastFill, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Loading 100%");
    // Reads the number after the first space: "Loading 100%" leaves "100%", and stoi stops at the
    // percent sign. Empty captions are skipped because stoi throws when it finds no digits.
    for (const std::string& line : shown)
        if (!line.empty()) EXPECT_LE(std::stoi(line.substr(line.find(' ') + 1)), 100) << line;
}
