/*
 * Plays the reward chest in a simulated game and checks what it may draw, when it pays and that it
 * pays once. The first test calls the draw alone; the others wait for the player, bring a chest up
 * and compare the coins, the writes or a canvas before and after. The chest's callbacks and its
 * Playing flag are static, so tests that depend on empty callbacks clear them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "features/rewards/booster_gift_box.h"
#include "playtest/game_driver.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

using Chest = BoosterGiftBoxInMain;

// Counts only these three kinds as bombs: Hammer, CrossBomb and Coins100 give false.
bool IsBomb(int gift) {
    return gift == Chest::LineBomb || gift == Chest::SimpleBomb || gift == Chest::Rainbow;
}

}  // namespace

TEST(RewardChest, DrawsGiftsByTheLatestLevel) {
    GameDriver game;
    struct Case {
        int level;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {0, {Chest::Coins100}},
        {7, {Chest::Coins100}},
        {8, {Chest::LineBomb, Chest::SimpleBomb, Chest::Rainbow}},
        {13, {Chest::LineBomb, Chest::SimpleBomb, Chest::Rainbow, Chest::Hammer}},
        {16, {Chest::LineBomb, Chest::SimpleBomb, Chest::Rainbow, Chest::Hammer, Chest::CrossBomb}},
    };
    // The draw is random, so each level is tried 200 times; this shows that nothing outside the
    // set comes up, not that everything inside it does.
    for (const Case& c : cases)
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> gifts = Chest::CalculateGifts(c.level);
            // Stops the test here on an empty result, since gifts[0] below would read past the
            // end.
            ASSERT_EQ(gifts.size(), 1u) << c.level;
            EXPECT_TRUE(c.allowed.contains(gifts[0])) << c.level << " drew " << gifts[0];
        }

    // Past level 16: one to three gifts, never one twice, and each of the three counts comes up.
    std::set<std::size_t> counts;
    int hammers = 0;
    for (int draw = 0; draw < 600; ++draw) {
        const std::vector<int> gifts = Chest::CalculateGifts(17);
        counts.insert(gifts.size());
        EXPECT_EQ(std::set<int>(gifts.begin(), gifts.end()).size(), gifts.size());
        EXPECT_TRUE(std::ranges::none_of(gifts, [](int gift) { return gift == Chest::Coins100; }));
        EXPECT_LE(std::ranges::count_if(gifts, IsBomb), 3);
        hammers += static_cast<int>(std::ranges::count(gifts, static_cast<int>(Chest::Hammer)));
    }
    // Both checks rest on chance over the 600 draws: far fewer could miss a count or the hammer.
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
    EXPECT_GT(hammers, 0);
}

TEST(RewardChest, GrantsAtOnceAndOnceMoreOnlyForTheDoublingAdvert) {
    GameDriver game;
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
    game.Wait(1);
    // Nothing has set the callbacks: the chest calls none, and its gifts fly to the middle of the screen.
    *Chest::onGiftEarned = {};
    *Chest::onItemEndLocationRequested = {};
    std::vector<std::pair<ItemID, int>> earned;
    // Read before the chest is shown, because the chest pays as it opens; the later sums are all
    // relative to this.
    const int coins = Player::Instance->Coin();

    Chest::Show();
    game.WaitUntil([] { return FindObjectOfType<Chest>() != nullptr; }, "the chest");
    game.Frames(2);
    EXPECT_TRUE(*Chest::Playing);
    EXPECT_EQ(Player::Instance->Coin(), coins + 100) << "a new player's chest holds 100 coins, granted at once";

    Chest& chest = *FindObjectOfType<Chest>();
    *Chest::onGiftEarned = [&earned](ItemID item, int amount) { earned.emplace_back(item, amount); };
    // Called by hand in place of a finished advert. Only the name GetDouble doubles, and the
    // second such call finds it already done, so 100 becomes 200 and not 300.
    chest.OnDoubleRewarded("Coins50");
    EXPECT_EQ(Player::Instance->Coin(), coins + 100) << "another advert's reward doubles nothing";
    chest.OnDoubleRewarded("GetDouble");
    chest.OnDoubleRewarded("GetDouble");
    EXPECT_EQ(Player::Instance->Coin(), coins + 200);
    // The callback was set after the first grant, so it hears the doubling alone.
    EXPECT_EQ(earned, (std::vector<std::pair<ItemID, int>>{{ItemID::coin, 100}}));

    std::vector<std::string> statuses;
    Chest::onStatusChanged->Add(chest, [&statuses](const std::string& status) { statuses.push_back(status); });
    game.Wait(3);
    game.Tap("Claim");
    game.Wait(2);
    EXPECT_EQ(statuses, (std::vector<std::string>{"claim_start", "hide"}));
    EXPECT_EQ(FindObjectOfType<Chest>(), nullptr);
    EXPECT_FALSE(*Chest::Playing);
    EXPECT_EQ(Player::Instance->Coin(), coins + 200);
}

TEST(RewardChest, TheDoublingAdvertGrantsEveryGiftOnceMoreInOneWrite) {
    GameDriver game;
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
    game.Wait(1);
    // Past level 16 a chest holds one to three gifts: one of two or more is looked for.
    for (int won = 1; won <= 20; ++won)
        CurrentUser::main->UpdateLevelStatistic(won, [](User::LevelStatistic& kept) { kept.bestScore = 1; });
    *Chest::onGiftEarned = {};
    *Chest::onItemEndLocationRequested = {};
    Ref<Chest> chest;
    // Tests chest before asking for its gifts, as the first round has none; 20 chests is the limit
    // if no draw gives two.
    for (int opened = 0; opened < 20 && (!chest || chest->Gifts().size() < 2); ++opened) {
        if (chest) {
            // The old chest must be gone first, or the wait after Show would find it at once and
            // take its gifts for new ones.
            Chest::Hide();
            game.WaitUntil([] { return FindObjectOfType<Chest>() == nullptr; }, "the chest to go");
        }
        Chest::Show();
        game.WaitUntil([] { return FindObjectOfType<Chest>() != nullptr; }, "the chest");
        game.Frames(2);
        chest = FindObjectOfType<Chest>();
    }
    ASSERT_GE(chest->Gifts().size(), 2u);
    int writes = 0;
    // Set just around the doubling, so no other write is counted, and cleared because the hook
    // refers to a local variable.
    game.machine.prefs->onWritten = [&writes](const PrefValues&) { ++writes; };
    chest->OnDoubleRewarded("GetDouble");
    game.machine.prefs->onWritten = {};
    EXPECT_EQ(writes, 1) << "a stop in between would double some of the gifts only";
}

TEST(RewardChest, DrawsItsTargetOverItselfOnlyWhileTheGiftsFly) {
    GameDriver game;
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
    game.Wait(1);
    Chest::Show();
    game.WaitUntil([] { return FindObjectOfType<Chest>() != nullptr; }, "the chest");
    const Ref<SceneObject> icon = SceneObject::Create("Icon", &Player::Instance->Owner());
    FindObjectOfType<Chest>()->levelIcon = icon;
    game.Wait(3);
    game.Tap("Claim");
    game.Wait(0.3f);
    const auto canvas = icon->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sorting.layerID, SortingLayer::Popup);
    game.Wait(2);
    ASSERT_EQ(FindObjectOfType<Chest>(), nullptr);
    // The canvas stays on the icon after the chest is gone, so both its override and its layer
    // have to be put back.
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sorting.layerID, SortingLayer::UI);
}

TEST(RewardChest, AChestWonIsPaidOnceWhetherItOpensOrTheGameQuitsFirst) {
    GameDriver game;
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
    game.Wait(1);
    const int coins = Player::Instance->Coin();
    // Won as the game quits, before the chest could come up: paid at the next start.
    Chest::Claim();
    // No frame is asked for between the claim and the restart, so the payment can come only from
    // what the claim stored.
    game.Restart();
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player again");
    game.Wait(1);
    EXPECT_EQ(Player::Instance->Coin(), coins + 100);
    // A debt left standing would be paid again at the following start.
    EXPECT_EQ(Chest::Owed(), 0);
    // Opened: paid as it opens, and not again at the next start.
    Chest::Claim();
    game.WaitUntil([] { return *Chest::Playing; }, "the chest");
    EXPECT_EQ(Player::Instance->Coin(), coins + 200);
    game.Restart();
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player again");
    game.Wait(1);
    EXPECT_EQ(Player::Instance->Coin(), coins + 200);
}
