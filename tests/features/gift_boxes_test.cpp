/*
 * Plays the gift features in the running game and checks what the player receives, what is shown
 * and what is stored. Scene leads to the win popup with its gift box, GiftLevel to the special
 * gift of level 20. The tests then tap buttons or call handlers and read the result from
 * singletons such as Player and CurrentUser, so the fixture has to be built first. Several tests
 * gather the writes made during one action and require of each that a payment and its mark are
 * both there or both absent, so that a stop between writes neither loses a gift nor gives it
 * twice.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/gifts/gift_boxes.h"
#include "features/rewards/booster_gift_box.h"
#include "features/whole_game.h"
#include "level_screen/popups/level_clear_popup.h"
#include "playtest/game_driver.h"
#include "shell/app/app_manager.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"
#include "support/test_app.h"

namespace {

template <class T>
T& PanelOf(const char* name) {
    return *UIAssistant::main->FindPanel(name)->GetComponent<T>();
}

/// The map of a player with four levels won, the day's popups taken.
struct Scene {
    Scene() {
        EnterTheMap(game, 4);
        PassTheDailyPopups(game);
    }
    /// The gift box of the win popup, over the next level won, once its stars have landed in it.
    GiftBox& Box() {
        // A level is won only when the popup is not up yet, so a second call while it stands
        // returns the box without winning another level or earning more stars.
        if (!IsShown("WinPopup")) {
            WinTheNextLevel(game);
            game.Wait(4);
        }
        return *FindObjectOfType<GiftBox>();
    }
    int Boosters() {
        CurrentUser& user = *CurrentUser::main;
        return user.Item(ItemID::glove) + user.Item(ItemID::crossbomb) + user.Item(ItemID::firework);
    }
    GameDriver game;
};

/// Level 20, the first that brings a special gift, up to its gift popup.
struct GiftLevel {
    GiftLevel() {
        EnterTheMap(game, 19);
        PassTheDailyPopups(game);
        StartLevel(game, LevelManager::Instance->GetDesign(20));
        game.Tap("BoosterSelector/Play");
        game.WaitUntil([] { return IsShown(SpecialGiftPopup::panelName); }, "the special gift");
        game.Wait(1.2f);
    }
    GameDriver game;
};

/// The special gift as its popup offers it, and how many of it the player has.
struct Offer {
    SpecialGiftPopup& popup;
    ItemID item;
    int owned;
    int amount;
};

Offer TheOffer() {
    auto& popup = PanelOf<SpecialGiftPopup>(SpecialGiftPopup::panelName);
    // The count owned is read here, so this must run before the gift is claimed; otherwise owned
    // would already hold the gift and the later sums would be off by it.
    return {popup, popup.rewardGift.id, CurrentUser::main->Item(popup.rewardGift.id), popup.rewardAmount};
}

}  // namespace

TEST(GiftBox, EachGiftNeedsMoreStarsAndTheLabelTellsTheNextNeedOnceTaken) {
    Scene scene;
    GiftBox& box = scene.Box();
    Player& player = *Player::Instance;
    // Pairs of gifts taken and stars needed. The need climbs to 50 at five gifts and stays there,
    // as the entry for nine shows.
    const std::pair<int, int> needs[] = {{0, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 30}, {5, 50}, {9, 50}};
    for (const auto& [taken, need] : needs) {
        player.SetReachedGiftCount(taken);
        EXPECT_EQ(GiftBox::CalculateLimitRequirementStars(), need) << taken;
    }
    // With one gift taken the need is 10, so 10 stars are just enough. Showing the box spends them
    // and counts the gift: the stars drop to 0, the count rises to 2 and the label moves on to the
    // next need, 0/15.
    player.SetReachedGiftCount(1);
    player.SetGiftStar(10);
    EXPECT_TRUE(GiftBox::HasGift());
    EXPECT_EQ(box.giftStarCounter->text, "10/10");
    box.ShowBox();
    EXPECT_EQ(player.GiftStar(), 0);
    EXPECT_EQ(player.ReachedGiftCount(), 2);
    EXPECT_EQ(box.giftStarCounter->text, "0/15");
    scene.game.Wait(0.5f);
    EXPECT_TRUE(*BoosterGiftBoxInMain::Playing) << "the gift opens as a chest";
    box.ShowBox();
    EXPECT_EQ(player.ReachedGiftCount(), 2) << "no gift without the stars";
}

TEST(GiftBox, ABoxThatDoesNotFollowTheProfileSparklesOnlyAboveTheNeed) {
    Scene scene;
    GiftBox& box = scene.Box();
    // The need here is 5. An amount set by hand must exceed it, so 5 stays dark and 6 sparkles,
    // while the profile's own stars light the box as soon as they reach it.
    box.AutoUpdate = false;
    box.ManualUpdateAmount(5);
    EXPECT_FALSE(box.mainIconStarParticle->ActiveSelf());
    box.ManualUpdateAmount(6);
    EXPECT_TRUE(box.mainIconStarParticle->ActiveSelf());
    box.AutoUpdate = true;
    Player::Instance->SetGiftStar(5);
    EXPECT_TRUE(box.mainIconStarParticle->ActiveSelf()) << "the profile's stars equal the need";
}

TEST(GiftRewardPopup, GrantsTwoBoostersAsItOpensAndTheAdvertGrantsThemOnceMore) {
    Scene scene;
    const int before = scene.Boosters();
    // StoredAlong runs the action and returns what was stored by the writes made during it. A
    // single entry shows that the two boosters cannot be parted by a stop between them.
    const auto stored =
        StoredAlong(scene.game, [] { UIAssistant::main->SetPanelVisible(GiftRewardPopup::panelName, true); });
    EXPECT_EQ(stored.size(), 1u) << "both boosters in one write";
    scene.game.Wait(0.5f);
    EXPECT_EQ(scene.Boosters(), before + 2) << "before the box is opened";
    // Opening the box only shows what was granted above. The advert then adds two more, which
    // makes before + 4, and the claim must leave that total alone.
    scene.game.Tap("GiftReward/Box");
    scene.game.Wait(2);
    scene.game.Tap("GiftReward/Advert");
    scene.game.Wait(5.5f);
    scene.game.Tap("Collect");
    scene.game.WaitUntil([&] { return scene.Boosters() == before + 4; }, "the doubled gifts", 20);
    auto& popup = PanelOf<GiftRewardPopup>(GiftRewardPopup::panelName);
    EXPECT_TRUE(popup.doubleReward);
    EXPECT_EQ(popup.rewardItems[0]->Find("Count")->GetComponent<Label>()->text, "X2");
    scene.game.Wait(0.5f);
    for (const auto& item : popup.rewardItems) {
        EXPECT_EQ(item->LocalScale().x, 1) << "the count pops, not its gift";
        EXPECT_EQ(item->Find("Count")->LocalScale().x, 1) << "and springs back";
    }
    scene.game.Tap("GiftReward/Claim");
    scene.game.Wait(1);
    EXPECT_EQ(scene.Boosters(), before + 4);
    EXPECT_FALSE(popup.Owner().ActiveInTree());
}

TEST(SpecialGiftPopup, TheGiftIsKeptWhenThePlayerLeavesTheLevelWhileItFlies) {
    GiftLevel scene;
    const auto [popup, item, owned, amount] = TheOffer();
    scene.game.Tap("SpecialGiftPopup/Ok");
    scene.game.Tap("Pause");
    scene.game.Tap("Pause/Home");
    scene.game.WaitUntil(OnTheMap, "the map");
    // After the restart the profile comes from storage, so the count below proves that the gift
    // was saved and not merely held in memory. CurrentUser::main is empty until the profile is
    // loaded, hence the wait.
    scene.game.Restart();
    scene.game.WaitUntil([] { return static_cast<bool>(CurrentUser::main); }, "the profile");
    EXPECT_EQ(CurrentUser::main->Item(item) - owned, amount);
    EXPECT_FALSE(Player::IsExistSpecialGift(20)) << "taken once";
}

TEST(SpecialGiftPopup, AnnouncesItsGiftOnceForEachShowingAndFliesItToItsTarget) {
    GiftLevel scene;
    std::vector<std::pair<ItemID, int>> heard;
    SpecialGiftPopup::onSpecialGiftClaim->Add(
        UIAssistant::main->Owner(),
        [&](const SpecialGiftPopup::SpecialGift& gift, int amount) { heard.emplace_back(gift.id, amount); });
    for (int showing = 0; showing < 2; ++showing) {
        if (showing > 0) {
            UIAssistant::main->SetPanelVisible(SpecialGiftPopup::panelName, true);
            scene.game.Wait(1.2f);
        }
        auto& popup = PanelOf<SpecialGiftPopup>(SpecialGiftPopup::panelName);
        const int amount = popup.rewardGift.id == ItemID::coin ? 100 : 1;
        EXPECT_EQ(popup.rewardAmount, amount);
        EXPECT_EQ(popup.rewardAmountText->text, fmt::format("+{}", amount));
        const ItemID item = popup.rewardGift.id;
        const int owned = CurrentUser::main->Item(item);
        // The second click falls on a gift already claimed and must neither announce nor grant it
        // again: one entry is heard after the first showing and two after the second.
        popup.BtnOkClicked();
        popup.BtnOkClicked();
        ASSERT_EQ(heard.size(), static_cast<std::size_t>(showing + 1));
        const auto& journal = scene.game.machine.journal->lines;
        EXPECT_TRUE(std::ranges::any_of(journal, [](const std::string& line) {
            return line.find(R"({"name":"SpecialGift_Ok","level":"20"})") != std::string::npos;
        })) << "the tap is logged with the level";
        EXPECT_EQ(heard.back(), std::pair(item, amount));
        EXPECT_EQ(CurrentUser::main->Item(item), owned + amount) << "granted as it is claimed, before it lands";
        const Ref<SpecialGiftReachEffect> flight = FindObjectOfType<SpecialGiftReachEffect>();
        ASSERT_TRUE(flight) << "it flies";
        const Vec2 from = flight->Owner().Position();
        // The flight must still exist after 1.15 seconds, since its position and target are read
        // then; by that time it has to be within 0.001 of its landing place.
        scene.game.Wait(1.15f);
        ASSERT_TRUE(flight);
        const Vec2 at = flight->Owner().Position(), landing = flight->target->Position();
        EXPECT_NEAR(at.x, landing.x, 1e-3f);
        EXPECT_NEAR(at.y, landing.y, 1e-3f);
        EXPECT_NE(from, flight->target->Position());
        scene.game.Wait(1);
        EXPECT_EQ(CurrentUser::main->Item(item), owned + amount);
        if (showing == 0) EXPECT_TRUE(IsShown("BoostersMenu")) << "the level's goals come after the gift";
    }
}

TEST(Ad4GiftBox, CountsDownThreeHoursFromTheLastAdvertGift) {
    // 10800 seconds are three full hours, and 10799 are 2 × 3600 + 59 × 60 + 59. Each part is
    // padded to two digits.
    EXPECT_EQ(Ad4GiftBox::CountdownText(10800), "03:00:00");
    EXPECT_EQ(Ad4GiftBox::CountdownText(10799), "02:59:59");
    Scene scene;
    scene.Box();
    AppManager::SetLastestAd4GiftBox(DateTime::UtcNow().UnixSeconds());
    auto& box = *FindObjectOfType<Ad4GiftBox>();
    box.Initialize();
    EXPECT_FALSE(box.Available);
    EXPECT_LT(box.text->color.r, 0.6f) << "the caption greys while it waits";
    EXPECT_EQ(box.timerText->text, "03:00:00");
    scene.game.Wait(1.05f);
    EXPECT_EQ(box.timerText->text, "02:59:59");
    // Three hours on top of the second already waited put the clock past the end of the wait, and
    // a second Initialize brings the box up to date.
    scene.game.machine.clock->MoveDate(10800);
    box.Initialize();
    EXPECT_TRUE(box.Available);
    EXPECT_TRUE(box.button->interactable);
    EXPECT_EQ(box.text->color, (Color{1, 1, 1, 1}));
}

TEST(SpecialGiftPopup, ADoublingAdvertWatchedToItsEndStoresTheDoubledGiftTakenAtOnce) {
    GiftLevel scene;
    // The amount is that of the single gift, read before the doubling, so the sums below use twice
    // its value. With 3 owned and a gift of 1, the count must be 5, both in storage before OK and
    // in the profile after it.
    const auto [popup, item, owned, amount] = TheOffer();
    popup.OnRewardedReceived("GetDouble");
    // What a stop before OK leaves: the doubled gift, and the mark that it was taken.
    const StoredProfile stored(scene.game.machine.prefs->Read());
    EXPECT_EQ(stored.Item(item), owned + 2 * amount);
    EXPECT_EQ(stored.Gifts(20), 1);
    scene.game.Tap("SpecialGiftPopup/Ok");
    scene.game.Wait(4);
    EXPECT_EQ(CurrentUser::main->Item(item), owned + 2 * amount) << "OK grants nothing more";
    EXPECT_FALSE(Player::IsExistSpecialGift(20));
}

TEST(SpecialGiftPopup, TheAdvertDoublesTheGiftOnceAndClosingAnnouncesTheDoubledAmount) {
    GiftLevel scene;
    int announced = 0;
    SpecialGiftPopup::onSpecialGiftClaim->Add(
        UIAssistant::main->Owner(), [&](const SpecialGiftPopup::SpecialGift&, int amount) { announced = amount; });
    auto& popup = PanelOf<SpecialGiftPopup>(SpecialGiftPopup::panelName);
    const int amount = popup.rewardAmount;
    popup.OnRewardedReceived("GetCoins");
    EXPECT_EQ(popup.rewardAmount, amount) << "another reward type";
    // The second reward must be ignored: 100 coins become 200, not 400.
    popup.OnRewardedReceived("GetDouble");
    popup.OnRewardedReceived("GetDouble");
    EXPECT_EQ(popup.rewardAmount, 2 * amount);
    EXPECT_EQ(popup.rewardAmountText->text, fmt::format("+{}", 2 * amount));
    EXPECT_FALSE(popup.adButton->interactable);
    scene.game.Tap("SpecialGiftPopup/Ok");
    EXPECT_EQ(announced, 2 * amount);
}

TEST(SpecialGiftReachEffect, ACoinBendsItsCurveAndAFireworkFliesSmaller) {
    TestApp app;
    // The curve starts with a control point of 300 400, a value that Setup must replace for a coin
    // and leave alone for the other two items.
    app.Define(R"(
        <template name="TestGiftFlight">
          <Rect size="200"/>
          <SpecialGiftReachEffect iconRenderer="Icon" moveTween="."/>
          <CurveMoveTween target="." control="300 400"/>
          <object name="Icon"><Rect size="200"/><Image/></object>
        </template>)");
    const auto target = SceneObject::Create("Target");
    struct Row {
        ItemID item;
        Vec2 control;
        float iconScale;
    };
    for (const Row& row :
         {Row{ItemID::coin, {-2, -1}, 1}, Row{ItemID::firework, {300, 400}, 0.7f}, Row{ItemID::glove, {300, 400}, 1}}) {
        const auto flight = app.Spawn("TestGiftFlight")->GetComponent<SpecialGiftReachEffect>();
        flight->Setup(row.item, Picture(), target);
        EXPECT_EQ(flight->GetComponent<CurveMoveTween>()->control, row.control) << ItemName(row.item);
        EXPECT_EQ(flight->iconRenderer->Owner().LocalScale().x, row.iconScale) << ItemName(row.item);
        EXPECT_EQ(flight->target, target);
    }
}

TEST(GiftBox, AGiftTakenAsTheGameQuitsIsPaidAtTheNextStart) {
    Scene scene;
    GiftBox& box = scene.Box();
    Player& player = *Player::Instance;
    player.SetGiftStar(GiftBox::CalculateLimitRequirementStars());
    const int coins = player.Coin();
    const int taken = player.ReachedGiftCount();
    // The chest is on its way when the game quits.
    const auto stored = StoredAlong(scene.game, [&box] { box.ShowBox(); });
    ASSERT_FALSE(stored.empty());
    for (const PrefValues& values : stored) {
        const StoredProfile profile(values);
        const pugi::xml_node user = profile.document.child("user");
        // Both sides must be true or both false. From 5 stars and 0 gifts, a write may hold 5 and
        // 0, or 0 and 1; one with 0 and 0 would have lost the stars, and one with 5 and 1 would
        // give the gift for nothing.
        EXPECT_EQ(user.child("giftstar").text().as_int() == 0, user.child("reachedgift").text().as_int() == taken + 1)
            << "the stars and the gift they bought are stored together";
    }
    // The restart cuts the chest off before its coins are paid, so the 100 more counted below must
    // come from what was stored.
    scene.game.Restart();
    EnterTheMapAgain(scene.game);
    EXPECT_EQ(Player::Instance->GiftStar(), 0);
    EXPECT_EQ(Player::Instance->ReachedGiftCount(), taken + 1);
    EXPECT_EQ(Player::Instance->Coin(), coins + 100) << "five levels won: the chest holds 100 coins";
}

TEST(GiftBox, TheChestOfTheWinsAdvertAndTheMarkThatItWasGivenAreStoredTogether) {
    Scene scene;
    scene.Box();
    auto& popup = *FindObjectOfType<LevelClearPopup>();
    const auto stored = StoredAlong(scene.game, [&popup] { popup.GetGiftBoxFromRewardedVideo(); });
    ASSERT_FALSE(stored.empty());
    for (const PrefValues& values : stored) {
        // pugixml returns 0 for a missing node or attribute, so a profile without the owed element
        // counts as owing no chest.
        const int owed = StoredProfile(values).document.child("user").child("owed").attribute("chests").as_int();
        EXPECT_EQ(values.contains("lastest_ad_giftbox"), owed == 1)
            << "a stop here keeps the chest, or leaves the advert to be watched again";
    }
}

TEST(GiftBox, AWinIsStoredInTheWriteThatPaysItsCoinsAndItsStars) {
    Scene scene;
    const int level = CurrentUser::main->level();
    StartLevel(scene.game, LevelManager::Instance->GetDesign(level));
    if (IsShown("BoosterSelector")) {
        scene.game.Tap("BoosterSelector/Play");
        scene.game.Wait(6);
    }
    const int coins = CurrentUser::main->Item(ItemID::coin);
    const int stars = CurrentUser::main->giftStarCount;
    // The third star is reached before the level is completed, so the win pays three stars, the
    // stars + 3 expected below.
    SessionInfo::current->ReachTheThiedStar();
    const auto stored = StoredAlong(scene.game, [&scene] {
        LevelRule::Current()->Complete();
        scene.game.WaitUntil([] { return IsShown("WinPopup"); }, "the win");
    });
    ASSERT_FALSE(stored.empty());
    for (const PrefValues& values : stored) {
        const StoredProfile profile(values);
        bool won = false;
        // A session for the level counts as a win only with a score above 0, since an entry alone
        // does not prove one.
        for (const pugi::xml_node session : profile.document.child("user").child("sessions").children("session"))
            won = won || (session.attribute("level").as_int() == level && session.attribute("score").as_int() > 0);
        // Coins and stars are each tied to the win: a write that shows the session without the
        // coins fails, and so does one that pays before the win is recorded.
        EXPECT_EQ(profile.Item(ItemID::coin) == coins + LevelClearPopup::winCoins, won);
        EXPECT_EQ(profile.document.child("user").child("giftstar").text().as_int() == stars + 3, won)
            << "a stop here keeps the win with all that it pays, or neither";
    }
}

TEST(SpecialGiftPopup, TheGiftAndTheMarkThatItWasTakenAreStoredTogether) {
    GiftLevel scene;
    auto& popup = PanelOf<SpecialGiftPopup>(SpecialGiftPopup::panelName);
    const ItemID item = popup.rewardGift.id;
    const int before = CurrentUser::main->Item(item);
    const auto stored = StoredAlong(scene.game, [&scene, &popup] {
        popup.BtnOkClicked();
        scene.game.WaitUntil([] { return CurrentUser::main->sessions.contains(20); }, "the gift to land");
    });
    const int after = CurrentUser::main->Item(item);
    // Guards the loop: if nothing were granted, after would equal before and a write made ahead of
    // the gift would seem to hold it.
    ASSERT_GT(after, before);
    ASSERT_FALSE(stored.empty());
    for (const PrefValues& values : stored) {
        const StoredProfile profile(values);
        EXPECT_EQ(profile.Item(item) == after, profile.Gifts(20) == 1)
            << "a stop here keeps the gift or offers it again";
    }
}
