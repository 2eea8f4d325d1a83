/*
 * Checks analytics events by the lines they leave in the simulated machine's journal, where each
 * line names a service, an event and its parameters as JSON text. The fixture runs on a clock set
 * to a fixed moment, so the dates in those lines can be compared literally. Start creates the user
 * and spawns the manager; a test sets the service settings before calling it, and the install date
 * before or after, depending on whether the session should begin at once.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/journal_analytics.h"
#include "services/service_settings.h"
#include "shell/app/app_manager.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Three in the morning of 1 March in UTC: still February eight hours behind.
HeadlessPlatform OnTheFirstOfMarch() {
    HeadlessPlatform machine;
    // The clock counts milliseconds, hence the factor of 1000 on the Unix seconds.
    machine.clock = std::make_shared<SimulatedClock>(DateTime(2027, 3, 1, 3).UnixSeconds() * 1000);
    return machine;
}

class Analytics : public testing::Test {
protected:
    void Start() {
        CurrentUser::SetMain(Pin<CurrentUser>::Make());
        game.Spawn<AnalyticsManager>();
        game.Frames(2);
    }

    // A copy, so the lines a test holds do not change when later events are logged.
    std::vector<std::string> Lines() const { return {Journal().begin(), Journal().end()}; }
    const std::deque<std::string>& Journal() const { return game.machine.journal->lines; }

    TestApp game{OnTheFirstOfMarch()};
};

TEST_F(Analytics, SendsEachEventToBothServicesWithItsDateAndLevel) {
    AppManager::SetInstalledDate(DateTime(2027, 2, 20).UnixSeconds());
    Start();
    AnalyticsManager::LogButtonClickEvent("Main_Play", 12);
    AnalyticsManager::LogCustomEvent("Level_Shuffle", 12);
    AnalyticsManager::LogSinkEvent("CrossBomb", 7);

    const auto lines = Lines();
    // The two services get the same click in different shapes: one with a date and the level as
    // Option1, the other with lower-case keys and no date. The clock's 03:00 on 1 March less eight
    // hours is 19:00 on 28 February, hence 20270228.
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(R"("service":"social","event":"Click")"),
                                      HasSubstr(R"({"Name":"Main_Play","Date":"20270228","Option1":"12"})"))));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(R"("service":"events","event":"Click")"),
                                      HasSubstr(R"({"name":"Main_Play","level":"12"})"))));
    // A number stays a number where the service is given one.
    EXPECT_THAT(lines, Contains(HasSubstr(R"({"Name":"Level_Shuffle","Date":"20270228","Option1":12})")));
    // The pattern closes its brace right after Option1, so it also proves that a sink event
    // carries no date, and that its level is sent as text.
    EXPECT_THAT(lines,
                Contains(AllOf(HasSubstr(R"("event":"Sink")"), HasSubstr(R"({"Name":"CrossBomb","Option1":"7"})"))));
}

TEST_F(Analytics, ALevelClearIsAnImpressionAndALevelAchieved) {
    AppManager::SetInstalledDate(DateTime(2027, 2, 20).UnixSeconds());
    Start();
    // One call leaves an impression with both services and, beside them, an AchievedLevel event.
    AnalyticsManager::LogLevelClearEvent(3);
    const auto lines = Lines();
    EXPECT_THAT(
        lines,
        Contains(HasSubstr(
            R"("service":"social","event":"Impression","parameters":{"Name":"Scene_Level_LevelClear","Option1":"3"})")));
    EXPECT_THAT(lines, Contains(HasSubstr(R"("event":"AchievedLevel","parameters":{"Level":"3","UserProperty":9})")));
    EXPECT_THAT(lines, Contains(HasSubstr(R"("service":"events","event":"Impression")")));
}

TEST_F(Analytics, TheSessionStartsOnResumeOnceTheInstallDateIsKnown) {
    // The user and the manager are there, but without an install date no User event may be sent
    // yet.
    Start();
    const auto isUser = HasSubstr(R"("event":"User")");
    EXPECT_THAT(Lines(), Not(Contains(isUser)));

    // Midnight of 20 February in UTC is 16:00 on the 19th eight hours behind, so the install date
    // is reported as 20270219.
    AppManager::SetInstalledDate(DateTime(2027, 2, 20).UnixSeconds());
    game.Frames(2);
    EXPECT_THAT(Lines(), Contains(AllOf(isUser, HasSubstr(R"("Date":"20270228","Install_Date":"20270219")"))));

    // Reads the live journal at each call, not the copy from Lines, so the same lambda counts
    // before and after the pause.
    const auto users = [&] {
        return std::ranges::count_if(
            Journal(), [](const auto& line) { return line.find(R"("event":"User")") != std::string::npos; });
    };
    EXPECT_EQ(users(), 1);
    // The window loses and regains the focus.
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    game.Frames(2);
    EXPECT_EQ(users(), 2);
}

TEST_F(Analytics, ABrokenServiceKeepsNothingAndTheKeyIsNeverWritten) {
    std::vector<std::string> logged;
    // Listens before the key is set and the services start, so messages from the start-up are
    // caught as well.
    Log::OnMessage().Add([&logged](Log::Level, const std::string& message) { logged.push_back(message); });
    ServiceSettings<AnalyticsSettings>().eventAnalyticsAppKey = "k3y-0f-the-account";
    ServiceSettings<AnalyticsSettings>().conditions.state = ProviderConditions::State::Failing;
    AppManager::SetInstalledDate(DateTime(2027, 2, 20).UnixSeconds());
    Start();
    AnalyticsManager::LogButtonClickEvent("Main_Play", 12);
    game.Frames(2);
    EXPECT_TRUE(Journal().empty());
    // Only the beginning of the key is searched for, so a shortened form of it in a message would
    // be found too.
    EXPECT_THAT(logged, Not(Contains(HasSubstr("k3y"))));
}

}  // namespace
