/*
 * Plays the shop inside a running level and compares what the player owns, what the screen shows,
 * what is heard and what gets stored. The ShopScreen tests start with the shop open and work on
 * the shared player, some by tapping through the driver and others by calling the shop's methods
 * directly. Coins earned through the shop enter the balance at once while its purse follows when
 * they land, so several waits are chosen to look before and after the landing. Some of the
 * animation tests build their own small scene and wire up its parts by hand.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "features/rewards/collection_coins.h"
#include "features/timers/timer.h"
#include "playtest/game_driver.h"
#include "services/ads/no_ad_popup.h"
#include "services/purchases/iap_data.h"
#include "services/purchases/shop_item.h"
#include "services/shop/shop.h"
#include "services/shop/shop_card.h"
#include "shell/display/item_counter.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"
#include "support/test_app.h"

namespace {

/// The whole game, in its first level, with the shop opened over it.
class ShopScreen : public testing::Test {
protected:
    void SetUp() override {
        game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
        game.Wait(2);
        Open();
    }

    // Show may return before the shop is in the scene, hence the wait for the object. Tests that
    // hide the shop call this to get it back.
    void Open() {
        Shop::Show();
        game.WaitUntil([] { return FindObjectOfType<Shop>() != nullptr; }, "the shop");
        game.Wait(0.6f);
    }

    static int Coins() { return Player::Instance->Coin(); }
    // Dereferenced without a check, so it may be called only while the shop is open. Looking it up
    // each time lets it find the shop again after Hide and Open.
    static Shop& TheShop() { return *FindObjectOfType<Shop>(); }
    /// What the shop's own purse says.
    static std::string Purse() { return TheShop().Owner().Find("Layout/Top/Coins/Label")->GetComponent<Label>()->text; }

    GameDriver game;
};

}  // namespace

TEST_F(ShopScreen, OpensOnceHoweverOftenItIsAskedAndChargesAndSoundsOneTapOnce) {
    Shop::Show();
    Shop::Show();
    game.Wait(0.5f);
    EXPECT_EQ(FindObjectsOfType<Shop>().size(), 1u);

    // Enough for two packs at 300 each, so a tap that charged twice would leave 100 instead of
    // 400.
    Player::Instance->SetCoin(700);
    const int taps = game.machine.audio->TimesPlayed("ui/button");
    game.Tap("Tabs/Boosters");
    game.Wait(0.2f);
    game.Tap("glove_3/Buy");
    EXPECT_EQ(Coins(), 400);
    // One sound for the tab and one for the Buy button, on top of those heard before.
    EXPECT_EQ(game.machine.audio->TimesPlayed("ui/button"), taps + 2) << "each tap sounds once";
}

TEST_F(ShopScreen, EachCardOfTheCoinPageShowsWhatTheCatalogueGivesForIt) {
    // Counts the cards really compared, since the loop skips some and would also pass if it
    // skipped them all.
    int checked = 0;
    for (const auto& contents : FindObjectsOfType<ShopCardContents>()) {
        // The advert cards sell nothing, and the booster packs count what the player has.
        const auto card = contents->GetComponent<ShopItem>();
        if (!card || contents->PackItem()) continue;
        const ProductID product = card->productID;
        const IAPData::Product* listed = IAPData::Current().GetProduct(product);
        if (!listed) continue;
        int coins = 0;
        std::vector<std::pair<Picture, std::string>> boosters;
        for (const auto& reward : listed->rewardList) {
            // A reward whose name is no item goes into neither total, so a card that showed it
            // would fail the comparison.
            const auto item = IAPData::ConvertItemIDWithName(reward.name);
            if (item == ItemID::coin)
                coins += reward.count;
            else if (item)
                boosters.emplace_back(ItemPicture(*item), "x" + std::to_string(reward.count));
        }
        // Compared in order, so the card has to list its boosters as the catalogue does.
        std::vector<std::pair<Picture, std::string>> shown;
        for (const auto& entry : contents->items->ChildList())
            shown.emplace_back(entry->Find("Icon")->GetComponent<Image>()->picture,
                               entry->Find("Label")->GetComponent<Label>()->text);
        EXPECT_EQ(contents->coins->ActiveSelf(), coins > 0) << static_cast<int>(product);
        if (coins > 0) {
            std::string grouped = std::to_string(coins);
            // Puts the commas in from the right, which leaves the positions still to come
            // unchanged. "1000000" has seven digits: the first comma goes in at 4, giving
            // "1000,000", the next at 1, giving "1,000,000". A three-digit number starts at 0 and
            // gets none.
            for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3) grouped.insert(at, ",");
            EXPECT_EQ(contents->coinsLabel->text, grouped) << static_cast<int>(product);
        }
        EXPECT_EQ(shown, boosters) << static_cast<int>(product);
        ++checked;
    }
    EXPECT_GE(checked, 8) << "the coin packs and the bundles on the page";
}

TEST_F(ShopScreen, TheNoAdvertSceneSpringsInWithThePopupsSound) {
    const int before = game.machine.audio->TimesPlayed("ui/popup");
    NoAdPopup::Show();
    game.Wait(0.5f);
    ASSERT_NE(FindObjectOfType<NoAdPopup>(), nullptr);
    EXPECT_EQ(game.machine.audio->TimesPlayed("ui/popup") - before, 1);
}

TEST_F(ShopScreen, APackIsBoughtOnlyWithEnoughCoins) {
    struct Case {
        ProductID pack;
        int coins;
        int coinsAfter;
        // The player's getter for what the pack holds. Its name can differ from the pack's: gloves
        // are counted by Hammer and fireworks by Bomb.
        int (Player::*count)() const;
        int added;
    };
    // The rows stand on both sides of a price: glove_3 is refused at 299 and takes all of 300,
    // while firework_3 is refused at 1199 and leaves 300 of 1500, so it costs 1200. A refused row
    // has 0 as its last value, which also decides the sound expected below.
    const Case cases[] = {
        {ProductID::glove_3, 299, 299, &Player::Hammer, 0},       {ProductID::glove_3, 300, 0, &Player::Hammer, 3},
        {ProductID::crossbomb_3, 1000, 0, &Player::Crossbomb, 3}, {ProductID::firework_3, 1199, 1199, &Player::Bomb, 0},
        {ProductID::firework_3, 1500, 300, &Player::Bomb, 3},
    };
    HeadlessAudio& heard = *game.machine.audio;
    for (const Case& c : cases) {
        Player::Instance->SetCoin(c.coins);
        // Items and sounds add up over the rows, so each row compares differences from here.
        const int before = (Player::Instance.Get()->*c.count)();
        const int bought = heard.TimesPlayed("ui/buy");
        const int denied = heard.TimesPlayed("ui/denied");
        TheShop().OnItemPurchaseBegan(c.pack);
        game.Wait(0.1f);
        EXPECT_EQ(Coins(), c.coinsAfter) << static_cast<int>(c.pack) << " with " << c.coins;
        EXPECT_EQ((Player::Instance.Get()->*c.count)() - before, c.added)
            << static_cast<int>(c.pack) << " with " << c.coins;
        EXPECT_EQ(heard.TimesPlayed("ui/buy") - bought, c.added > 0 ? 1 : 0) << "the sound of a pack bought";
        EXPECT_EQ(heard.TimesPlayed("ui/denied") - denied, c.added > 0 ? 0 : 1) << "the sound of coins too few";
    }
}

TEST_F(ShopScreen, APackAndTheCoinsPaidForItAreStoredInOneWrite) {
    // Set before the counter is attached, so that preparing the balance cannot add to the writes.
    Player::Instance->SetCoin(300);
    int writes = 0;
    game.machine.prefs->onWritten = [&writes](const PrefValues&) { ++writes; };
    // No frame runs while the counter is attached, so the write has to come from within this call.
    TheShop().OnItemPurchaseBegan(ProductID::glove_3);
    game.machine.prefs->onWritten = {};
    EXPECT_EQ(writes, 1) << "a stop in between would keep the coins or the pack alone";
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopScreen, EarnedCoinsAreStoredAtOnceShowAsTheBurstLandsAndAreGrantedOnceEvenWhenCutShort) {
    const int start = Coins();
    TheShop().StartRoutine(TheShop().CollectCoins(50));
    // Long enough for the coins to be earned and still too short for them to land; the checks
    // below depend on both.
    game.Wait(1.2f);
    // What a kill at this moment would leave: the profile as last written.
    const auto stored = std::get<std::string>(game.machine.prefs->Read().at("currentUser"));
    // The profile text keeps the coins as the count of item "0". From a start of 100 the text
    // looked for is item="0" count="150".
    EXPECT_THAT(stored, testing::HasSubstr(fmt::format("item=\"0\" count=\"{}\"", start + 50)));
    EXPECT_EQ(Coins(), start + 50) << "stored as they are earned";
    // The purse shows the balance less what is in flight: start + 50 less 50 is still the start.
    EXPECT_EQ(*ItemCounter::coinsInFlight, 50) << "the counters show them as they land";
    EXPECT_EQ(Purse(), std::to_string(start)) << "nor does the shop's purse show them before";
    game.Wait(2);
    EXPECT_EQ(Coins(), start + 50);
    EXPECT_EQ(*ItemCounter::coinsInFlight, 0);
    EXPECT_EQ(Purse(), std::to_string(start + 50));

    // Two bursts at once, and the shop closed while they fly.
    TheShop().StartRoutine(TheShop().CollectCoins(50));
    // Lets the first burst get under way before the second one begins.
    game.Frames(1);
    TheShop().StartRoutine(TheShop().CollectCoins(30));
    game.Wait(0.5f);
    Shop::Hide();
    game.Wait(4);
    // The first 50, then 50 and 30. Less would mean that closing the shop lost a burst, more that
    // a burst was granted twice.
    EXPECT_EQ(Coins(), start + 130);
    EXPECT_EQ((*CollectionCoins::main).Get(), nullptr) << "the burst has gone";

    // Both landing with the shop open.
    Open();
    TheShop().StartRoutine(TheShop().CollectCoins(50));
    game.Frames(1);
    TheShop().StartRoutine(TheShop().CollectCoins(30));
    game.Wait(5);
    // Another 80 on top of the 130, this time with both bursts landing in the open shop.
    EXPECT_EQ(Coins(), start + 210);
}

TEST_F(ShopScreen, CoinsStillFlyingWhenTheGameQuitsAreKept) {
    const int start = Coins();
    TheShop().StartRoutine(TheShop().CollectCoins(50));
    game.Wait(0.5f);
    // Cuts the burst off in flight, so the new player can have the coins only from what was stored
    // when they were earned.
    game.Restart();
    game.WaitUntil([] { return Player::Instance != nullptr; }, "the player");
    EXPECT_EQ(Coins(), start + 50);
}

TEST_F(ShopScreen, AnAdvertButtonRestsForWhatIsLeftOfItsCooldownAndNeverLonger) {
    struct Case {
        // Seconds from now to the expiry that is written to the preferences; the last field is the
        // expiry the button should end up with.
        std::int64_t storedFromNow;
        bool rests;
        std::int64_t restsFromNow;
    };
    // A cooldown stored a day ahead is one from before the clock was put back.
    for (const Case& c : {Case{120, true, 120}, Case{86'400, true, 300}, Case{-10, false, 0}}) {
        // The value is written while the shop is closed, so that the button meets it when the shop
        // opens.
        Shop::Hide();
        game.Wait(0.5f);
        const std::int64_t now = DateTime::UtcNow().UnixSeconds();
        Prefs::SetString("FreeCoins", std::to_string(now + c.storedFromNow));
        Open();
        const ShopAdButton& button = *TheShop().ad4Coin;
        EXPECT_EQ(!button.button->interactable, c.rests) << c.storedFromNow;
        // 120 seconds are kept as stored, while 86,400 are cut to 300. Time runs on between taking
        // `now` and opening the shop, so an expiry worked out on opening may differ by a second.
        if (c.rests) EXPECT_NEAR(button.timer->expiredTime - now, c.restsFromNow, 1) << c.storedFromNow;
    }
}

TEST(ShopAdButton, AStoredCooldownThatIsNoNumberReadsAsNone) {
    TestApp app;
    // The text has to be a number from end to end: "12x" is not read as 12, and a number too large
    // for 64 bits gives 0, not the largest value that fits.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1830000000", 1830000000}, {"0", 0}, {"", 0}, {"soon", 0}, {"12x", 0}, {"99999999999999999999999", 0},
    };
    for (const auto& [text, expiry] : cases) {
        Prefs::SetString("FreeCoins", text);
        EXPECT_EQ(ShopAdButton::StoredExpiry("FreeCoins"), expiry) << '"' << text << '"';
    }
    Prefs::Delete("FreeCoins");
    EXPECT_EQ(ShopAdButton::StoredExpiry("FreeCoins"), 0);
}

TEST_F(ShopScreen, ACoinBoxCountsUpToTheNewTotalAlsoForAFewCoins) {
    const Ref<SceneObject> object = SceneObject::Create("Box");
    const Ref<CoinBox> box = object->AddComponent<CoinBox>();
    box->coinText = object->AddComponent<Label>();
    game.Frames(2);
    for (const int amount : {13, 3, 1}) {
        Player::Instance->SetCoin(100);
        std::vector<std::string> shown;
        box->StartRoutine(box->AddCoinWithAnimation(amount));
        EXPECT_EQ(Coins(), 100 + amount) << "granted at once";
        for (int frame = 0; frame < 90; ++frame) {
            // Notes a text only when it changes, so the list holds the steps and not the frames.
            // It is read before a frame runs, which is why the first entry is already "102". For
            // 13 coins the count climbs by twos to 114 and then settles on 113.
            if (shown.empty() || shown.back() != box->coinText->text) shown.push_back(box->coinText->text);
            game.Frames(1);
        }
        EXPECT_EQ(box->coinText->text, std::to_string(100 + amount)) << amount;
        if (amount == 13)
            EXPECT_EQ(shown, (std::vector<std::string>{"102", "104", "106", "108", "110", "112", "114", "113"}));
    }
}

TEST_F(ShopScreen, CoinsFlyingInTheShopReportAndGrantNothing) {
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Ref<CollectionCoinInShop> burst = panel->AddComponent<CollectionCoinInShop>();
    const Ref<SceneObject> coin = SceneObject::Create("Coin", panel);
    burst->coinTemplate = coin->AddComponent<CoinEffect>();
    burst->effectsRectT = panel;
    const Ref<SceneObject> target = SceneObject::Create("Target", panel);
    std::vector<std::string> heard;
    const int coins = Coins();

    burst->StartRoutine(burst->Play(
        target, 50, [&heard](int amount) { heard.push_back("reach " + std::to_string(amount)); },
        [&heard] { heard.push_back("complete"); }));
    // The waits add up to 0.9, 1.1 and 1.9: silence before the landing, then the report of the
    // landing, then the end.
    game.Wait(0.9f);
    EXPECT_TRUE(heard.empty());
    game.Wait(0.2f);
    // The landing reports 0 and not the 50 that flew, so a listener that adds what it is told adds
    // nothing.
    EXPECT_EQ(heard, std::vector<std::string>{"reach 0"});
    game.Wait(0.8f);
    EXPECT_EQ(heard, (std::vector<std::string>{"reach 0", "complete"}));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(ShopScreen, ACoinPanelCountsItsCoinsInAfterTheyFlyAndThenGoes) {
    const Ref<SceneObject> panel = SceneObject::Create("CollectionCoinEffectPanel", Ref(&UIAssistant::main->Owner()));
    panel->AddComponent<CPanel>();
    UIAssistant::main->ArraysConvertation();
    const Ref<CollectionCoinEffect> burst = panel->AddComponent<CollectionCoinEffect>();
    const Ref<SceneObject> coin = SceneObject::Create("Coin", panel);
    coin->SetActive(false);
    burst->coinTemplate = coin->AddComponent<CoinEffect>();
    burst->effectsRectT = panel;
    burst->moveTarget = SceneObject::Create("Target", panel);
    const Ref<SceneObject> box = SceneObject::Create("Box", panel);
    burst->coinBox = box->AddComponent<CoinBox>();
    burst->coinBox->coinText = box->AddComponent<Label>();
    game.Frames(2);
    const int coins = Coins();

    burst->StartRoutine(burst->Play(40));
    game.Wait(0.9f);
    // Unlike the shop's own burst, this one leaves the balance alone until the coins land.
    EXPECT_EQ(Coins(), coins) << "the coins are still on their way";
    game.Wait(0.2f);
    // The coin box grants the whole amount as its count begins, so the balance is complete while
    // the number is still climbing. The panel has to stay up until that count is over.
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_TRUE(panel->ActiveSelf());
    game.Wait(1);
    EXPECT_EQ(burst->coinBox->coinText->text, std::to_string(coins + 40));
    EXPECT_FALSE(panel->ActiveSelf()) << "the panel goes once the count is in";
}

TEST_F(ShopScreen, EarnedCoinsLandOnTheCoinCounter) {
    // Noted before the burst starts, as the place the landings are measured against.
    const Vec2 counter = TheShop().coinIcon->Position();
    TheShop().StartRoutine(TheShop().CollectCoins(50));
    std::vector<Ref<SceneObject>> sparkles;  // one where each coin lands
    for (int frame = 0; frame < 240 && sparkles.size() < 3; ++frame) {
        game.Frames(1);
        // A burst exists only for part of this loop, so it is checked for in each frame before its
        // children are read.
        if (!*CollectionCoins::main) continue;
        for (const auto& child : (*CollectionCoins::main)->effectsRectT->Children())
            if (child->name == "Blink" && child->ActiveSelf() && std::ranges::find(sparkles, child) == sparkles.end())
                sparkles.push_back(child);
    }
    ASSERT_EQ(sparkles.size(), 3u);
    for (const auto& sparkle : sparkles) EXPECT_LT(Distance(sparkle->Position(), counter), 0.02f);
}
