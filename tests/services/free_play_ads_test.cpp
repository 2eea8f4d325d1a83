/*
 * Tests a button that gives a free booster in return for a watched advert. Start sets the level in
 * the shared session, creates the advert manager and spawns the button from a template; boosters
 * then arrive through the button's reward event and are collected in a list. The tests tap it on a
 * locked level and on an open one, and tap it again after the gift.
 */
#include <gtest/gtest.h>

#include "rules/session/session_info.h"
#include "services/ads/ad_manager.h"
#include "services/ads/free_play_ads.h"
#include "services/ads/house_ads.h"
#include "services/service_settings.h"
#include "services/system_sheet.h"
#include "shell/settings/toggle_button.h"
#include "support/test_app.h"

namespace {

/// The free booster button of a level of the given number, with adverts loaded.
class FreeBooster : public testing::Test {
protected:
    // The current session is static and would outlive the test, so it is dropped here. The
    // destructor body runs before the members go, so the game still exists at this point.
    ~FreeBooster() override { SessionInfo::current.reset(); }

    // The session and the manager are set up before the button is spawned. The attributes of
    // FreePlayAds name its child objects, and the closing second lets the adverts load.
    void Start(int level) {
        SessionInfo::current = std::make_shared<SessionInfo>();
        SessionInfo::current->design.number = level;
        AdManager::Instance = game.Spawn<AdManager>();
        game.Define(R"(
            <template name="FreeBooster">
              <Rect/>
              <FreePlayAds target="Button" giftIcon="Gift" lockIcon="Lock">
                <bombs><bomb itemID="crossbomb"/></bombs>
              </FreePlayAds>
              <object name="Button"><Rect/><Image/><ToggleButton/></object>
              <object name="Gift"><Rect/></object>
              <object name="Lock"><Rect/></object>
            </template>)");
        button = game.Spawn("FreeBooster")->GetComponent<FreePlayAds>();
        button->onRewardEvent.Add([this](const FreePlayAds::Gifts& gifts) {
            for (const auto& [from, bomb] : gifts) given.push_back(bomb.itemID);
        });
        game.Run(1);
    }

    // Calls the handler whether or not the button can be seen, so the locked case proves that the
    // tap itself is refused.
    void Tap() const { button->target->onClick(); }

    TestApp game;
    Ref<FreePlayAds> button;
    std::vector<ItemID> given;
};

TEST_F(FreeBooster, IsLockedOnTheFirstFiveLevels) {
    // Level 5 is the last locked one; the next test uses 6, the first open one. The icon and the
    // button are shown at scale 1 and hidden at scale 0.
    Start(5);
    EXPECT_EQ(button->lockIcon->LocalScale(), Vec2(1));
    EXPECT_EQ(button->target->Owner().LocalScale(), Vec2(0));
    Tap();
    game.Frames(1);
    EXPECT_FALSE(SystemSheet::IsShowing());
}

TEST_F(FreeBooster, GivesItsBoosterForAWatchedAdvertOnce) {
    Start(6);
    EXPECT_EQ(button->lockIcon->LocalScale(), Vec2(0));
    Tap();
    game.Run(ServiceSettings<HouseAdSettings>().rewardSeconds + 0.5f);
    Button::Below(FindObjectOfType<SystemSheet>()->Owner(), "Collect").onClick();
    game.Run(1);
    EXPECT_EQ(given, std::vector{ItemID::crossbomb});
    EXPECT_FALSE(button->target->On());

    // The gift is used up and the toggle is off, so a second tap must not open another advert.
    Tap();
    game.Frames(1);
    EXPECT_FALSE(SystemSheet::IsShowing());
}

}  // namespace
