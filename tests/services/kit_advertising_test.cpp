#include <gtest/gtest.h>

#include "services/kit/advertising.h"
#include "shell/pages/panel.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

/// A network that shows what it is asked to at once, and pays.
class Network final : public IAdIntegration {
public:
    explicit Network(int serves) { typeMask = serves; }

    bool IsReady(AdType type) override { return Serves(type); }
    // Completes before returning, whatever the kind of advert. The module itself has to keep a
    // regular advert from paying a reward that was meant for another.
    void Show(AdType type, std::function<void()> onComplete) override {
        shown.push_back(type);
        if (!closedEarly) onComplete();
    }
    std::string GetZoneID(AdType) const override { return "zone"; }
    std::string GetAppID() const override { return "app"; }
    std::string GetName() const override { return "Test"; }

    // Static, because the module owns the instance made by the factory. Start empties it, so
    // nothing carries over from an earlier test.
    static inline std::vector<AdType> shown;
    static inline bool closedEarly = false;  ///< Every advert is closed before its end, and pays nothing.
};

// A mask covering both kinds; a test that wants a single kind passes the value of that AdType
// instead.
constexpr int regularAndRewarded = 3;

class KitAdvertising : public testing::Test {
protected:
    // An empty optional registers no network at all, which differs from a network that serves
    // nothing. The network's flags are reset here, so a test may change them only after this call.
    void Start(std::optional<int> serves = regularAndRewarded) {
        Network::shown.clear();
        Network::closedEarly = false;
        if (serves)
            IAdIntegration::allTypes->push_back(
                {"Test", [serves](const std::string&) { return std::make_unique<Network>(*serves); }});
        CurrentUser::SetMain(Pin<CurrentUser>::Make());
        ads = game.Spawn<Advertising>();
        game.Frames(1);
    }

    static void WinLevel(int number) {
        CurrentUser::main->UpdateLevelStatistic(number, [](User::LevelStatistic& level) { level.bestScore = 100; });
    }

    // Reports the page straight to the module, without opening one; its ADS tag is what makes it
    // eligible for an advert.
    void ShowAdvertPage() const { ads->OnShowPage(page); }

    TestApp game;
    Ref<Advertising> ads;
    UIAssistant::Page page{.name = "Map", .tags = {"ADS"}};
    int rewards = 0;
};

TEST_F(KitAdvertising, WithoutANetworkNothingIsReadyOrPaid) {
    Start(std::nullopt);
    EXPECT_EQ(ads->CountOfReadyAds(AdType::Rewarded), 0);
    ads->ShowAds([this] { ++rewards; }, false);
    game.Frames(2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(KitAdvertising, RegularAdvertsWaitForTheFifthLevelAndComeThreeMinutesApart) {
    Start();
    ShowAdvertPage();
    game.Frames(1);
    EXPECT_TRUE(Network::shown.empty());

    WinLevel(5);
    game.Run(180);
    ShowAdvertPage();
    game.Frames(1);
    EXPECT_EQ(Network::shown.size(), 1U);

    // 170 seconds after the last advert is still short of three minutes, so the page brings
    // nothing, while the direct ShowAds call after it is not held back by the gap.
    game.Run(170);
    ShowAdvertPage();
    game.Frames(1);
    EXPECT_EQ(Network::shown.size(), 1U);
    ads->ShowAds(nullptr, true);
    game.Frames(1);
    EXPECT_EQ(Network::shown.size(), 2U);

    // Only a page tagged for adverts shows one.
    game.Run(181);
    // More than three minutes have passed and the level is won, so the missing tag alone keeps the
    // advert away.
    ads->OnShowPage(UIAssistant::Page{.name = "Field"});
    game.Frames(1);
    EXPECT_EQ(Network::shown.size(), 2U);
}

TEST_F(KitAdvertising, APlayerWhoBoughtNoAdvertsStillWatchesForRewards) {
    Start();
    WinLevel(5);
    // With this item owned, the page advert is dropped although level and time would allow it; the
    // rewarded request still shows and pays.
    CurrentUser::main->SetItem(ItemID::noads, 1);
    game.Run(181);
    ShowAdvertPage();
    ads->ShowAds([this] { ++rewards; }, false);
    game.Frames(1);
    EXPECT_EQ(Network::shown, std::vector{AdType::Rewarded});
    EXPECT_EQ(rewards, 1);
}

TEST_F(KitAdvertising, ARewardThatFoundNoAdvertIsNotPaidByALaterOne) {
    // The network has regular adverts only, so the rewarded request finds nothing. Its callback
    // must be dropped then, or the regular advert shown later would complete it and raise the
    // count to 1.
    Start(static_cast<int>(AdType::Regular));
    WinLevel(5);
    ads->ShowAds([this] { ++rewards; }, false);
    game.Run(181);
    ShowAdvertPage();
    game.Frames(1);
    EXPECT_EQ(Network::shown, std::vector{AdType::Regular});
    EXPECT_EQ(rewards, 0);
}

TEST_F(KitAdvertising, ARewardedAdvertClosedBeforeItsEndLeavesNoRewardForTheNextAdvert) {
    Start();
    // Set after Start, which would otherwise put it back to false.
    Network::closedEarly = true;
    ads->ShowAds([this] { ++rewards; }, false);
    game.Frames(1);
    Network::closedEarly = false;
    // Before the fifth level is won no page advert may show, and none pays the reward that was not earned.
    ShowAdvertPage();
    game.Frames(1);
    EXPECT_EQ(Network::shown, std::vector{AdType::Rewarded});
    EXPECT_EQ(rewards, 0);
}

TEST_F(KitAdvertising, APageAdvertThatWaitsBesideARewardedRequestKeepsItsGatesAndPaysNothing) {
    Start();
    // Both wait for a panel's clip to end; then the page advert finds the level not yet won.
    *CPanel::uiAnimation = 1;
    ShowAdvertPage();
    // Requested while the page advert is also waiting, so a callback held in common could be
    // claimed by either. One Rewarded advert and one reward show that each request kept its own
    // terms.
    ads->ShowAds([this] { ++rewards; }, false);
    game.Frames(2);
    *CPanel::uiAnimation = 0;
    game.Frames(2);
    EXPECT_EQ(Network::shown, std::vector{AdType::Rewarded});
    EXPECT_EQ(rewards, 1);
}

// An unknown type name and a factory that throws both end in a null pointer; the exception must
// not reach the caller. Start is not needed, as Deserialize works from the list of registered
// types.
TEST_F(KitAdvertising, StoredParametersOfAnUnknownKindMakeNothing) {
    EXPECT_EQ((IAdIntegration::Parameters{"Elsewhere", "{}"}.Deserialize()), nullptr);
    IAdIntegration::allTypes->push_back({"Broken", [](const std::string&) -> std::unique_ptr<IAdIntegration> {
                                             throw std::runtime_error("unreadable");
                                         }});
    EXPECT_EQ((IAdIntegration::Parameters{"Broken", "{"}.Deserialize()), nullptr);
}

}  // namespace
