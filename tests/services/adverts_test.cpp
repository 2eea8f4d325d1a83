/*
 * Drives the advertising facade against the house adverts in simulated time, with SystemSheet as
 * the sign that an advert is up. The fixture's PauseNotes component is both the owner handed over
 * with reward callbacks and the record of pauses, and the AdManager is published through its
 * static Instance before a test body runs. A typical test offers a reward, lets the configured
 * watching time pass, taps a button of the sheet and compares the reward count with the notes. Two
 * tests do without the fixture: one empties the provider before the manager is spawned, the other
 * fills a native advert panel with no manager.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_service.h"
#include "services/ads/house_ads.h"
#include "services/ads/native_ad_view.h"
#include "services/service_settings.h"
#include "services/system_sheet.h"
#include "support/test_app.h"
#include "support/ui_screen.h"

namespace {

/// Notes each pause and resume of the game, as a level would get them.
class PauseNotes final : public Component {
public:
    // In order of arrival, true for a pause and false for a resume, so {true, false} is one advert
    // opened and closed.
    std::vector<bool> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

/// Shown or hidden.
std::vector<Ref<SceneObject>> Banners() {
    std::vector<Ref<SceneObject>> banners;
    // Inactive canvases are searched too, so that a hidden banner can be told from a removed one
    // and a leftover second banner is counted.
    for (const auto& root : Scenes::Roots())
        for (const auto& canvas : root->GetComponentsInChildren<Canvas>(Search::WithInactive))
            if (canvas->Owner().name == "HouseBanner") banners.emplace_back(canvas->Owner());
    return banners;
}

/// The advertising facade over the house adverts, loaded and ready.
class Adverts : public testing::Test {
protected:
    void SetUp() override {
        notes = game.Spawn<PauseNotes>();
        AdManager::Instance = game.Spawn<AdManager>();
        // The second lets initialisation and the first loads finish. If the flag below is still
        // false, the failed assertion in SetUp keeps the test body from running against an unready
        // manager.
        game.Run(1);
        ASSERT_TRUE(*AdManager::Initialized);
    }

    static AdManager& Ads() { return *AdManager::Instance; }

    // The result tells whether an advert was at hand, not whether anything was paid: payment comes
    // later, through the callback that counts rewards.
    bool OfferMoves() {
        return AdManager::OfferReward(AdUnitId::REWARD_MOVES_5, "Moves5", AdManager::Reload::No, *notes,
                                      [this] { ++rewards; });
    }

    // Calls the click handler directly, without pointer input. A sheet must be up, since the one
    // found is used unchecked.
    static void Tap(const std::string& button) {
        Button::Below(FindObjectOfType<SystemSheet>()->Owner(), button).onClick();
    }

    // Declared before notes, so it is built first and destroyed last, after the reference to a
    // component that was spawned in it.
    TestApp game;
    Ref<PauseNotes> notes;
    int rewards = 0;
};

TEST_F(Adverts, AWatchedAdvertPaysOnceAndPausesTheGameMeanwhile) {
    ASSERT_TRUE(OfferMoves());
    game.Frames(1);
    EXPECT_TRUE(SystemSheet::IsShowing());
    EXPECT_EQ(notes->seen, std::vector{true});

    // Stops half a second short of the end, where nothing may be paid yet; the further second then
    // carries the advert past it.
    game.Run(ServiceSettings<HouseAdSettings>().rewardSeconds - 0.5f);
    EXPECT_EQ(rewards, 0);
    game.Run(1);
    EXPECT_EQ(rewards, 1) << "paid once watched to its end, before its button is tapped";
    // The tap closes the sheet and resumes the game. The count staying at 1 shows that it does not
    // pay a second time.
    Tap("Collect");
    game.Frames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(SystemSheet::IsShowing());
    EXPECT_EQ(notes->seen, (std::vector{true, false}));
}

TEST_F(Adverts, AnAdvertClosedEarlyPaysNothingAndIsSpent) {
    ASSERT_TRUE(OfferMoves());
    game.Run(2);
    Tap("Close");
    // A whole watching time passes after the close, so a countdown left running for the closed
    // advert would show up as a payment.
    game.Run(ServiceSettings<HouseAdSettings>().rewardSeconds);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(notes->seen, (std::vector{true, false}));

    // Nothing has loaded another meanwhile; asking for one does, and meets the no-advert scene.
    EXPECT_FALSE(OfferMoves());
    game.Run(1);
    EXPECT_TRUE(Scenes::IsLoaded("NoAds"));
    EXPECT_TRUE(OfferMoves());
}

TEST_F(Adverts, OnlyTheLatestCallerIsPaidAndOnlyWhileItIsThere) {
    int earlier = 0;
    const Ref<PauseNotes> other = game.Spawn<PauseNotes>();
    // Half a second past the end the Collect button can be tapped, and two frames then let the
    // sheet close.
    const auto watch = [this] {
        game.Run(ServiceSettings<HouseAdSettings>().rewardSeconds + 0.5f);
        Tap("Collect");
        game.Frames(2);
    };
    ASSERT_TRUE(AdManager::OfferReward(AdUnitId::REWARD_MOVES_5, "Moves5", AdManager::Reload::No, *other,
                                       [&earlier] { ++earlier; }));
    // Its advert waits behind the first.
    ASSERT_TRUE(
        AdManager::OfferReward(AdUnitId::REWARD_GIFT_BOX, "", AdManager::Reload::No, *notes, [this] { ++rewards; }));
    watch();
    // The first advert was offered for the other component, yet its end pays the later caller: the
    // second offer took over the callback, so the counts are 0 and 1.
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(rewards, 1);

    // With the owner of the callback gone, the second advert can still be watched and collected,
    // but the count stays at the 1 from the first.
    notes->Owner().Destroy();
    watch();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(SystemSheet::IsShowing());
}

TEST_F(Adverts, AnAdvertOfTheWrongRewardPaysNothing) {
    // The unit is the one for 100 coins while the offer expects "Coins50", so even an advert
    // watched to its end pays nothing. Reload::AfterReward depends on that payment, which is why
    // the last check finds no advert loaded a second later.
    ASSERT_TRUE(AdManager::OfferReward(AdUnitId::REWARD_COINS_100, "Coins50", AdManager::Reload::AfterReward, *notes,
                                       [this] { ++rewards; }));
    game.Run(ServiceSettings<HouseAdSettings>().rewardSeconds + 0.5f);
    Tap("Collect");
    game.Run(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Ads().ShowRewardedAd(AdUnitId::REWARD_COINS_100, *notes, {}));
}

TEST_F(Adverts, TheInterstitialIsReplacedWhenItCloses) {
    Ads().ShowInterstitialAd();
    game.Frames(1);
    ASSERT_TRUE(SystemSheet::IsShowing());
    // Asked for while the first is still open. One Close leaves no sheet behind, so the second
    // request was not queued.
    Ads().ShowInterstitialAd();
    Tap("Close");
    game.Frames(2);
    EXPECT_FALSE(SystemSheet::IsShowing());

    // Gives the replacement, requested by the close, time to load before it is shown.
    game.Run(1);
    Ads().ShowInterstitialAd();
    game.Frames(1);
    EXPECT_TRUE(SystemSheet::IsShowing());
}

TEST_F(Adverts, ASecondBannerTakesThePlaceOfTheFirst) {
    int loads = 0;
    AdManager::onBannerLoad->Add(*notes, [&loads] { ++loads; });
    Ads().RequestBanner();
    game.Run(1);
    Ads().RequestBanner();
    game.Run(1);
    // Both loads are reported, but a single canvas remains, so the newer banner replaced the older
    // one instead of lying on top of it.
    EXPECT_EQ(loads, 2);
    ASSERT_EQ(Banners().size(), 1U);
    EXPECT_TRUE(Banners()[0]->ActiveSelf());

    Ads().HideBanner();
    game.Frames(1);
    ASSERT_EQ(Banners().size(), 1U);
    EXPECT_FALSE(Banners()[0]->ActiveSelf());
}

TEST(EmptyAdverts, HaveNothingToShow) {
    TestApp game;
    // Set before the manager is spawned, so that no advert can have been loaded by the time the
    // tests ask for one.
    ServiceSettings<HouseAdSettings>().conditions.state = ProviderConditions::State::Empty;
    AdManager::Instance = game.Spawn<AdManager>();
    game.Run(1);
    EXPECT_FALSE(AdManager::Instance->ShowRewardedAd(AdUnitId::REWARD_MOVES_5, *AdManager::Instance, {}));
    AdManager::Instance->RequestBanner();
    AdManager::Instance->ShowInterstitialAd();
    game.Run(1);
    // Asked again a second after the first refusal, so that a load set off in the meantime would
    // have had time to deliver.
    EXPECT_FALSE(AdManager::Instance->ShowRewardedAd(AdUnitId::REWARD_MOVES_5, *AdManager::Instance, {}));
    EXPECT_FALSE(SystemSheet::IsShowing());
    EXPECT_TRUE(Banners().empty());
}

}  // namespace

// Scaled to the panel's height of 400, the picture is 400 * 132 / 68 = 776 wide, which fits into
// 1120 and puts its edges 388 to either side of the centre. Filling the width instead would need a
// height of 577, more than the panel has.
TEST(NativeAdView, AnAdvertsPictureKeepsItsShapeInThePanel) {
    UiScreen screen(R"(<object name="Panel" template="NativeAd"/>)");
    NativeAdView& view = *screen["Panel"].GetComponent<NativeAdView>();
    view.Fill(
        NativeAd{.image = Picture::Named("kit/toggle_on"), .headline = "Sail", .registerImage = [](SceneObject&) {}});
    // The panel is 1120 x 400; the picture, 132 x 68, takes the panel's height.
    EXPECT_EQ(screen.Edges("Picture"), "-388 -200 388 200");
    EXPECT_EQ(screen.Get<Label>("Headline").text, "Sail");
}
