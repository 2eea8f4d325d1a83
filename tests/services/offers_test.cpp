/*
 * Tests the seasonal offers and the preview of a bundle. The first test needs no game, as it only
 * maps months to offers; the second drives a whole game to its pages and opens a preview there.
 */
#include <gtest/gtest.h>

#include "playtest/game_driver.h"
#include "services/offers/event_offer_util.h"
#include "services/offers/offers.h"
#include "services/purchases/shop_item.h"
#include "services/system_sheet.h"
#include "shell/pages/ui_assistant.h"

TEST(Offers, EachOfTheLastThreeMonthsHasItsOwnOffer) {
    // Months 9 and 10 are the two sides of the boundary: September has no offer, October is the
    // first that does.
    const std::pair<int, std::optional<ProductID>> months[] = {
        {1, std::nullopt},
        {5, std::nullopt},
        {9, std::nullopt},
        {10, ProductID::HalloweenBundle},
        {11, ProductID::ThanksGivingOffer},
        {12, ProductID::ChristmasOffer},
    };
    for (const auto& [month, offer] : months) EXPECT_EQ(EventOfferUtil::EventOfMonth(month), offer) << month;
}

TEST(Offers, APreviewPutAwayWithoutClosingBuysNothingMore) {
    GameDriver game;
    game.WaitUntil([] { return UIAssistant::main != nullptr; }, "the pages");
    game.Wait(2);
    UIAssistant::main->SetPanelVisible(StarterIAPButton::previewPanel, true);
    game.Wait(1);
    BundlePreview* preview = nullptr;
    // Several previews may exist at once, so the one wanted is picked by the name of its panel.
    for (const auto& one : FindObjectsOfType<BundlePreview>())
        if (one->Owner().name == StarterIAPButton::previewPanel) preview = one.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Playing());

    // A page change deactivates the popup without its hide routine.
    preview->Owner().SetActive(false);
    EXPECT_FALSE(preview->Playing());
    // Announces a purchase that began elsewhere. A preview that still listened after being
    // deactivated could react to it and bring up a sheet.
    ShopItem::OnItemPurchaseBeganEvent->Invoke(ProductID::Coins1);
    game.Wait(0.5f);
    EXPECT_FALSE(SystemSheet::IsShowing());
}
