/*
 * Plays from the map to a won level, then raises the purchase event directly; the sheet must be
 * absent beforehand for its appearance to mean anything.
 */
#include <gtest/gtest.h>

#include "features/whole_game.h"
#include "playtest/game_driver.h"
#include "services/purchases/shop_item.h"
#include "services/system_sheet.h"

namespace {

TEST(WinPopup, AProductCardTappedOnItOpensTheStoreSheet) {
    GameDriver game;
    EnterTheMap(game, 4);
    PassTheDailyPopups(game);
    WinTheNextLevel(game);
    game.Wait(1);
    ASSERT_FALSE(SystemSheet::IsShowing());

    ShopItem::OnItemPurchaseBeganEvent->Invoke(ProductID::Coins1);
    game.Wait(0.5f);
    EXPECT_TRUE(SystemSheet::IsShowing());
}

}  // namespace
