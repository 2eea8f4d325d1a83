/*
 * Tests the social module: its simulated friends, the pictures of players and the masks that
 * depend on the social mode. Start creates the user, ten levels with star scores and the module
 * itself, in that order, so that levels are there for the friends to have played. The app sits in
 * an optional because two tests replace it, one to compare two runs and one to swap the simulated
 * network for real sockets with a local server behind them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform.h"
#include "platform/network/socket_network.h"
#include "rules/session/level_assistant.h"
#include "services/service_settings.h"
#include "services/social/online.h"
#include "shell/profile/current_user.h"
#include "support/http_responder.h"
#include "support/test_app.h"

namespace {

/// The social module with two simulated friends, over ten levels.
class Social : public testing::Test {
protected:
    void Start() {
        CurrentUser::SetMain(Pin<CurrentUser>::Make());
        LevelAssistant& levels = *game->Spawn<LevelAssistant>();
        for (int number = 1; number <= 10; ++number) {
            LevelDesign& design = levels.designs.emplace_back();
            design.number = number;
            // Scores grow with the number: level 5 has its first star at 500 and its third at
            // 1500.
            design.firstStarScore = 100 * number;
            design.thirdStarScore = 300 * number;
        }
        game->Define(R"(<template name="Social"><Online>
                          <me name="Me" avatar="icons/gift"/>
                          <fakeUsers><fakeUser name="Amira" avatar="icons/info"/><fakeUser name="Tarek"/></fakeUsers>
                        </Online></template>)");
        game->Spawn("Social");
        game->Frames(2);
    }

    static Online& Module() { return *Online::main; }

    // Built at once, but replaceable: a test can reset it or put a new app in its place before it
    // calls Start again.
    std::optional<TestApp> game{std::in_place};
};

TEST_F(Social, TheSimulatedFriendsAreTheSameOnEveryRun) {
    Start();
    ASSERT_EQ(Module().players.size(), 3U);
    EXPECT_EQ(Module().players[0].Get(), CurrentUser::main.Get());

    // Collects the scores of the friends, skipping index 0, which is the user. Each score has to
    // lie between the first star and 400 times the level number, so between 500 and 2000 on level
    // 5.
    const auto progress = [] {
        std::vector<std::vector<int>> scores;
        for (std::size_t i = 1; i < Module().players.size(); ++i) {
            const User& user = *Module().players[i];
            auto& row = scores.emplace_back();
            for (const auto& [level, statistic] : user.sessions) {
                EXPECT_LE(level, 10);
                EXPECT_GE(statistic.bestScore, 100 * level);
                EXPECT_LE(statistic.bestScore, 400 * level);
                row.push_back(statistic.bestScore);
            }
        }
        return scores;
    };
    const auto first = progress();
    EXPECT_EQ(Module().players[1]->name, "Amira");
    // The friends' ids count from 0 in the order of the list, so the second one has "1".
    EXPECT_EQ(Module().players[2]->socialID, "1");

    // Destroys the old app before the new one is built, so equal scores cannot come from anything
    // kept in the first module.
    game.emplace();
    Start();
    EXPECT_EQ(progress(), first);
}

TEST_F(Social, HandsOutBuiltInPicturesAndOrdersOthersOnce) {
    Start();
    int arrived = 0;
    const auto count = [&arrived](const std::string&, const Picture&) { ++arrived; };
    EXPECT_EQ(Module().GetOrOrderAvatar("ME", Module(), count), Picture::Named("icons/gift"));
    EXPECT_EQ(Module().GetOrOrderAvatar("0", Module(), count), Picture::Named("icons/info"));
    EXPECT_FALSE(Module().GetOrOrderAvatar("", Module(), count));
    // Asked for twice in a row, an unknown id is ordered once. The empty id before it leaves no
    // order behind.
    EXPECT_FALSE(Module().GetOrOrderAvatar("stranger", Module(), count));
    EXPECT_FALSE(Module().GetOrOrderAvatar("stranger", Module(), count));
    EXPECT_EQ(Module().avatarOrders, std::vector<std::string>{"stranger"});
    // The server's time is in milliseconds since 1970, so 1500 is a second and a half after its
    // start.
    EXPECT_EQ(Online::ServerTimeParse(1500), DateTime(1970, 1, 1) + TimeSpan::FromMilliseconds(1500));
}

TEST_F(Social, AFailedDownloadIsTriedAgainOnlyAfterAWait) {
    std::atomic<bool> isBroken = true;
    // Read while the first app still stands, as the platform it is read through belongs to that
    // app.
    const std::string picture = *Platform::Current().files->Read("pictures/logo/app_icon.png");
    // Only the path for user 42 is ever answered with the picture, and only once the server is
    // mended, so a wrongly built address would keep failing.
    HttpResponder server([&isBroken, &picture](const std::string& path) {
        return isBroken || path != "/users/42.png" ? HttpResponder::Reply{500, ""} : HttpResponder::Reply{200, picture};
    });
    game.reset();
    HeadlessPlatform machine;
    machine.network = MakeSocketNetwork();
    game.emplace(std::move(machine));
    // The user's id takes the place of {0}, which gives /users/42.png for the order below. It is
    // set before the module starts.
    ServiceSettings<SocialSettings>().avatarAddress = server.Address() + "/users/{0}.png";
    Start();

    std::vector<std::string> arrived;
    Module().GetOrOrderAvatar("42", Module(),
                              [&arrived](const std::string& id, const Picture&) { arrived.push_back(id); });
    // Runs the simulated time at 60 frames a second and sleeps briefly after each frame, because
    // the sockets need real time. Five seconds are 300 frames, and so at least 60 real
    // milliseconds.
    const auto runFor = [this](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game->Frames();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    runFor(5);
    // A single request in five seconds: the failure is not retried at every frame.
    EXPECT_EQ(server.requests, 1);

    isBroken = false;
    runFor(30);
    // Thirty seconds are enough for the retry. The count of exactly 2 also shows that no request
    // follows the successful one.
    EXPECT_EQ(server.requests, 2);
    EXPECT_EQ(arrived, std::vector<std::string>{"42"});
    EXPECT_TRUE(Module().avatars.contains("42"));
}

TEST_F(Social, MasksShowHideOrRemoveByTheMode) {
    Start();
    game->Define(R"(<template name="Masked">
                      <SocialModeMask targetMode="Online" negative="true" allChild="true"/>
                      <object name="Offline"/>
                      <object name="Signed" active="false"><SocialModeMask targetMode="Online" targets="Button"/>
                        <object name="Button"/></object>
                    </template>)");
    const Ref<SceneObject> masked = game->Spawn("Masked");
    game->Frames(1);
    // The module does not start in Online mode, and the negative mask shows its children in any
    // such mode. That also activates Signed, which the template leaves inactive.
    EXPECT_TRUE(masked->FindDescendant("Offline")->ActiveSelf());
    EXPECT_TRUE(masked->FindDescendant("Signed")->ActiveSelf());

    Module().mode = SocialMode::Online;
    // The test only writes the mode, so the mask has to be applied by hand for the change to take
    // effect.
    masked->GetComponent<SocialModeMask>()->Apply();
    EXPECT_FALSE(masked->FindDescendant("Offline")->ActiveSelf());

    // In Disabled mode the children are removed and not merely hidden. A frame passes before the
    // search, which must then find nothing.
    Module().mode = SocialMode::Disabled;
    masked->GetComponent<SocialModeMask>()->Apply();
    game->Frames(1);
    EXPECT_EQ(masked->FindDescendant("Offline"), nullptr);
}

}  // namespace
