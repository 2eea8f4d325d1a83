/*
 * Runs a countdown timer and an item limited to certain dates against the test app's clock,
 * reading the text each shows.
 */
#include <gmock/gmock.h>

#include "core/utils/time_extension.h"
#include "engine/ui/label.h"
#include "features/timers/timer.h"
#include "support/test_app.h"

TEST(Timer, CountsTheFirstSecondAtOnceAndRestartsWithoutDoublingItsPace) {
    TestApp app;
    const auto timer = app.Spawn<Timer>();
    // 3726 seconds are 01:02:06; the first second is taken at once, which leaves 01:02:05.
    timer->Delay(TimeExtension::UTCNowUnixTimeSecond() + 3726);
    EXPECT_EQ(timer->GetTimerString(), "01:02:05");

    std::vector<std::string> shown;
    timer->onValueChange.Add([&] { shown.push_back(timer->GetTimerString()); });
    timer->onComplete.Add([&] { shown.emplace_back("over"); });
    // Starts again over the running countdown. If the old one still ticked, the list below would
    // hold extra entries.
    timer->Delay(TimeExtension::UTCNowUnixTimeSecond() + 3);
    app.Run(2.9f);
    EXPECT_THAT(shown, testing::ElementsAre("00:00:02", "00:00:01", "00:00:00"));
    app.Run(0.2f);
    EXPECT_EQ(shown.back(), "over");
}

TEST(LimitedTimeItem, ShowsTheTimeLeftInsideItsYearlyWindowOfLocalDates) {
    const std::pair<DateTime, std::string> cases[] = {{{2027, 9, 30, 23, 59}, "hidden"},
                                                      {{2027, 10, 15, 12}, "16d 12h"},
                                                      {{2030, 10, 31, 22, 54, 51}, "01:05:09"},
                                                      {{2027, 11, 1, 0, 0, 1}, "hidden"}};
    for (const auto& [localTime, expected] : cases) {
        constexpr int zoneHours = 9;
        // The window is judged in local time, nine hours ahead here, so the wanted local hour is
        // moved back to UTC. At 22:54:51 on 31 October, 1:05:09 remain until midnight.
        const std::int64_t utcMilliseconds = localTime.AddHours(-zoneHours).UnixSeconds() * 1000;
        TestApp app({.clock = std::make_shared<SimulatedClock>(utcMilliseconds, zoneHours * 60)});
        app.Define("<template name='Offer'><Label/><LimitedTimeItem timerText='.'/></template>");
        const auto offer = app.Spawn("Offer");
        // Holds the clock still while frames run, so the seconds shown stay exact.
        app.frameTime = 0;
        app.Frames();
        EXPECT_EQ(offer->ActiveSelf() ? offer->GetComponent<Label>()->text : "hidden", expected);
    }
}
