/*
 * Drives a purchase from the tap to the grant, with a store that asks the player through a system
 * sheet. The fixture spawns a manager, makes it the shared instance and records the events it
 * raises. A test then waits for the store, requests a product, answers the sheet and runs the game
 * on before it compares the record with the list kept under "store.pending". That list ties a paid
 * purchase to its delivery, even over a restart. The last tests turn to catalogue names, seasonal
 * offers and a shop card, and buy nothing.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/local_store.h"
#include "services/purchases/shop_item.h"
#include "services/service_settings.h"
#include "services/system_sheet.h"
#include "support/test_app.h"

namespace {

/// The purchase facade over the local store, with a listener that notes what it is told.
class Purchases : public testing::Test {
protected:
    void SetUp() override { Start(); }

    // Runs for SetUp and again after a restart. The record is emptied first, so what a test then
    // finds in it was announced since that start.
    void Start() {
        purchased.clear();
        failures = 0;
        const Ref<IAPManager> manager = game.Spawn<IAPManager>();
        IAPManager::Instance = manager;
        IAPManager::OnPurchasedProductEvent->Add(*manager, [this](ProductID product) { purchased.push_back(product); });
        IAPManager::onPurchasFailedEvent->Add(*manager, [this] { ++failures; });
    }

    // The new manager has to get its store ready again, so a test calls WaitForStore once more
    // after this. The preferences outlive the restart, which is how a pending purchase reaches the
    // new manager.
    void Restart() {
        game.Restart();
        Start();
    }

    bool WaitForStore() {
        return game.RunUntil([] { return *IAPManager::Initialized; }, 5);
    }

    /// Waits for the sheet and answers it with "Buy" or "Cancel".
    void Answer(const std::string& button) {
        // When no sheet comes, the assertion leaves this helper alone, before the lookup below is
        // dereferenced; the calling test still goes on to its own checks.
        ASSERT_TRUE(game.RunUntil(SystemSheet::IsShowing, 5));
        Button::Below(FindObjectOfType<SystemSheet>()->Owner(), button).onClick();
    }

    // Holds the store's ids and not ProductID values, with commas between several: Coins1 is kept
    // as "ombrelia.coins_1".
    static std::string Pending() { return Prefs::GetString("store.pending"); }

    TestApp game;
    // Keeps order and repeats, so comparing the whole vector also catches a product announced
    // twice.
    std::vector<ProductID> purchased;
    int failures = 0;
};

TEST_F(Purchases, ABoughtProductIsAnnouncedOnceAndLeavesNothingPending) {
    ASSERT_TRUE(WaitForStore());
    // Dereferenced unchecked because the store is ready by now; with a store that fails to start
    // the metadata is null.
    EXPECT_EQ(IAPManager::Instance->GetProductMetadata(ProductID::Coins1)->localizedPriceString, "$0.99");

    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins1);
    Answer("Buy");
    game.Run(1);
    EXPECT_EQ(purchased, std::vector{ProductID::Coins1});
    EXPECT_EQ(Pending(), "");
    EXPECT_FALSE(SystemSheet::IsShowing());
}

TEST_F(Purchases, ACancelledPurchaseFailsAndGrantsNothing) {
    ASSERT_TRUE(WaitForStore());
    IAPManager::Instance->OnPurchaseClicked(ProductID::RemoveAds);
    Answer("Cancel");
    game.Run(1);
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(failures, 1);
    // An id left here would be delivered at the next start, although nobody paid for it.
    EXPECT_EQ(Pending(), "");
}

TEST_F(Purchases, AListenerAndAnotherAnsweringOneTapBuyOnce) {
    ASSERT_TRUE(WaitForStore());
    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins2);
    // Comes while the first request is still unanswered. Only one answer is given below, so a
    // second sheet would still be showing at the end.
    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins2);
    Answer("Buy");
    game.Run(2);
    EXPECT_FALSE(SystemSheet::IsShowing());
    EXPECT_EQ(purchased, std::vector{ProductID::Coins2});
}

TEST_F(Purchases, ARequestBeforeTheStoreIsReadyOnlyStartsIt) {
    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins1);
    game.Run(1);
    // The store is ready by now and still no sheet has come: the early request is dropped, not
    // kept for later.
    EXPECT_FALSE(SystemSheet::IsShowing());
    EXPECT_TRUE(*IAPManager::Initialized);
}

TEST_F(Purchases, TheStarterBundleIsOffSaleOnceItIsDelivered) {
    ASSERT_TRUE(WaitForStore());
    EXPECT_TRUE(IAPData::AvailableStarterBundle());
    IAPManager::Instance->OnPurchaseClicked(ProductID::StarterBundle);
    Answer("Buy");
    game.Run(1);
    // The fixture's listener only notes the product, so the bundle goes off sale through the
    // purchase code itself.
    EXPECT_FALSE(IAPData::AvailableStarterBundle());
}

TEST_F(Purchases, APaidPurchaseThatWasNotDeliveredComesAgainAtTheNextStart) {
    // Opens a gap between payment and delivery: two frames after "Buy" the id is still pending,
    // and the restart falls into that gap.
    ServiceSettings<LocalStoreSettings>().conditions.delay = 1;
    ASSERT_TRUE(WaitForStore());
    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins3);
    Answer("Buy");
    game.Frames(2);
    EXPECT_EQ(Pending(), "ombrelia.coins_3");

    Restart();
    // Delivery waits for the store. Nothing is announced right after the start, and the product
    // comes within a frame of the store being ready.
    EXPECT_TRUE(purchased.empty());
    ASSERT_TRUE(WaitForStore());
    game.Frames(1);
    EXPECT_EQ(purchased, std::vector{ProductID::Coins3});
    EXPECT_EQ(Pending(), "");

    // With the id off the list, another start must not deliver the product a second time.
    Restart();
    ASSERT_TRUE(WaitForStore());
    game.Run(1);
    EXPECT_TRUE(purchased.empty());
}

TEST_F(Purchases, WhatAPurchaseGrantsIsStoredInTheWriteThatTakesItOffThePending) {
    ASSERT_TRUE(WaitForStore());
    // The game's grants for it, each of which would write on its own.
    IAPManager::OnPurchasedProductEvent->Add(*IAPManager::Instance, [](ProductID) {
        for (const char* key : {"granted.coins", "granted.boosters"}) {
            Prefs::SetInt(key, 1);
            Prefs::Flush();
        }
    });
    std::vector<PrefValues> stored;
    // Each write hands over the stored values, so the vector becomes the series of states that a
    // stop could leave behind.
    game.machine.prefs->onWritten = [&stored](const PrefValues& values) { stored.push_back(values); };
    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins1);
    Answer("Buy");
    game.Run(1);
    // The callback refers to a local vector, so it is taken off before the assertion below can end
    // the test early.
    game.machine.prefs->onWritten = {};
    ASSERT_EQ(purchased, std::vector{ProductID::Coins1});
    // A stop after any write leaves the purchase either pending and unpaid, to be delivered at the next start, or
    // paid whole and no longer pending.
    for (const PrefValues& values : stored) {
        const auto pending = values.find("store.pending");
        const bool isPending = pending != values.end() && std::get<std::string>(pending->second) == "ombrelia.coins_1";
        // Exactly one side may hold in each write: one with neither the pending id nor the grants
        // fails just as one with both does.
        EXPECT_EQ(values.contains("granted.coins"), !isPending);
        EXPECT_EQ(values.contains("granted.boosters"), !isPending);
    }
}

TEST_F(Purchases, AnUnknownProductGrantsNothingAndStaysPending) {
    // The unknown id stands first, to show that it does not hold up the known one behind it.
    Prefs::SetString("store.pending", "ombrelia.unknown,ombrelia.coins_1");
    ASSERT_TRUE(WaitForStore());
    game.Frames(1);
    EXPECT_EQ(purchased, std::vector{ProductID::Coins1});
    EXPECT_EQ(Pending(), "ombrelia.unknown");
}

TEST_F(Purchases, AFailingStoreSellsNothing) {
    ServiceSettings<LocalStoreSettings>().conditions.state = ProviderConditions::State::Failing;
    game.Run(1);
    EXPECT_FALSE(*IAPManager::Initialized);
    EXPECT_EQ(IAPManager::Instance->GetProductMetadata(ProductID::Coins1), nullptr);
    IAPManager::Instance->OnPurchaseClicked(ProductID::Coins1);
    game.Run(1);
    EXPECT_FALSE(SystemSheet::IsShowing());
}

TEST_F(Purchases, ACatalogueRewardOfAnUnknownNameIsNoItem) {
    EXPECT_EQ(IAPData::ConvertItemIDWithName("Crossbomb"), ItemID::crossbomb);
    // Catalogue names and item names differ: "Bomb" is the firework and "Hammer" the glove.
    EXPECT_EQ(IAPData::ConvertItemIDWithName("Bomb"), ItemID::firework);
    EXPECT_EQ(IAPData::ConvertItemIDWithName("Hammer"), ItemID::glove);
    EXPECT_EQ(IAPData::ConvertItemIDWithName("ExtraMove"), std::nullopt);
    // The way back is spelled differently: "Crossbomb" is read above, but "CrossBomb" is written.
    EXPECT_EQ(IAPData::ConvertNameWithItemID(ItemID::crossbomb), "CrossBomb");
    for (int week = 1; week <= 6; ++week)
        EXPECT_TRUE(IAPData::Current().GetProduct("WeeklyTreasure" + std::to_string(week))->rewardList.empty());
}

TEST_F(Purchases, ASeasonalOfferNotesEachYearItWasBoughtIn) {
    IAPData::RecordEventOfferPruchased(ProductID::HalloweenBundle);
    EXPECT_TRUE(IAPData::HasPurchasedEventOfferOnCurrent(ProductID::HalloweenBundle));
    // The machine starts on 10 March 2027 and 29 February 2028 lies in between, so 366 days lead
    // to 10 March 2028. The new year makes the offer count as not yet bought.
    game.machine.clock->MoveDate(366.0 * 24 * 3600);
    EXPECT_FALSE(IAPData::HasPurchasedEventOfferOnCurrent(ProductID::HalloweenBundle));
    IAPData::RecordEventOfferPruchased(ProductID::HalloweenBundle);
    EXPECT_EQ(Prefs::GetString("HalloweenBundle"), "2027,2028");
}

TEST_F(Purchases, ACardAnnouncesItsProductAndShowsTheStoresPrice) {
    game.Define(R"(<template name="Card">
                     <ShopItem productID="Coins2" priceText="Price" titleText="Title"/>
                     <object name="Price"><Rect/><Label text="..."/></object>
                     <object name="Title"><Rect/><Label text="Coins"/></object>
                     <object name="Buy"><Rect/><Image/><Button/></object>
                   </template>)");
    const Ref<ShopItem> card = game.Spawn("Card")->GetComponent<ShopItem>();
    std::vector<ProductID> wanted;
    ShopItem::OnItemPurchaseBeganEvent->Add(*card, [&wanted](ProductID product) { wanted.push_back(product); });

    // Before the store is ready the card keeps the template's "...", so it has to be asked again
    // afterwards to take over the store's price and title.
    card->InitialLocalizationContent();
    EXPECT_EQ(card->priceText->text, "...");
    ASSERT_TRUE(WaitForStore());
    card->InitialLocalizationContent();
    EXPECT_EQ(card->priceText->text, "$2.99");
    EXPECT_EQ(card->titleText->text, "Pouch of Coins");

    // The button only raises the card's event; making a purchase of it is left to whoever listens.
    Button::Below(card->Owner(), "Buy").onClick();
    EXPECT_EQ(wanted, std::vector{ProductID::Coins2});
    EXPECT_TRUE(purchased.empty());
}

}  // namespace
