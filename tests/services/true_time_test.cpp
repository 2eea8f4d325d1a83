/*
 * Tests a clock that takes its time from servers: first the bare packets, then real sockets on the
 * loopback address, then a headless network where the test supplies the replies. Both fixtures put
 * the server list into the shared settings before they spawn the clock. The clock asks the servers
 * in turn until one gives a valid time, runs on with the frames from there and starts the tasks
 * that were waiting. Most replies are built around one fixed moment, which the expected times are
 * measured from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/time.h"
#include "platform/network/socket_network.h"
#include "services/service_settings.h"
#include "services/time/scheduled_task.h"
#include "services/time/sntp.h"
#include "services/time/true_time.h"
#include "shell/display/item_counter.h"
#include "support/sntp_responder.h"
#include "support/test_app.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The seconds since 1900 of the headless machine's start, noon on 10 March 2027.
constexpr std::uint32_t machineStart = 4'013'668'800;
// The same moment as the count above: 4,013,668,800 less the 2,208,988,800 seconds from 1900 to
// 1970 is 1,804,680,000 in Unix time.
const DateTime machineNow = DateTime(2027, 3, 10, 12);

// Works on a copy, so one good reply can serve for several faults; `at` has to lie inside the
// packet. Byte 0 carries the version and mode, and 0x1B, binary 00 011 011, is version 3 in client
// mode. Byte 1 is the stratum, where 0 marks a refusal.
std::string Patched(std::string packet, std::size_t at, char byte) {
    packet[at] = byte;
    return packet;
}

/// Replies that are no time of a server's, each with the fault it shows.
const std::vector<std::pair<std::string, std::string>> badReplies = {
    {"short", SntpResponder::Reply(machineStart).substr(0, 47)},
    {"a client's", Patched(SntpResponder::Reply(machineStart), 0, 0x1B)},
    {"refusing", Patched(SntpResponder::Reply(machineStart), 1, 0)},
    {"without a time", SntpResponder::Reply(0)},
};

TEST(Sntp, ReadsTheTransmitTime) {
    struct Case {
        std::uint32_t seconds, fraction;
        DateTime expected;
    };
    // The fraction counts in units of 1/2^32 second, so 1 << 31 is half a second. The seconds wrap
    // at 2^32, which is 06:28:16 on 7 February 2036, so a count of 1000 means 06:44:56 on that
    // day.
    const Case cases[] = {
        {2'208'988'800, 1U << 31, DateTime(1970, 1, 1) + TimeSpan::FromMilliseconds(500)},
        {machineStart, 0, machineNow},
        // The count wraps on 7 February 2036; small counts belong to the era after that.
        {1000, 0, DateTime(2036, 2, 7, 6, 28, 16) + TimeSpan::FromSeconds(1000)},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Sntp::ReadReply(SntpResponder::Reply(row.seconds, row.fraction)), row.expected);

    const std::string request = Sntp::Request();
    EXPECT_EQ(request.size(), 48U);
    // The same first byte that makes a reply bad above: a request echoed back must not pass for a
    // time.
    EXPECT_EQ(request[0], 0x1B);
}

TEST(Sntp, RefusesWhatIsNoServersTime) {
    for (const auto& [fault, reply] : badReplies) EXPECT_THROW(Sntp::ReadReply(reply), std::runtime_error) << fault;
}

// Only the network is real; the date and the rest stay the headless machine's.
HeadlessPlatform OnTheNetwork() {
    HeadlessPlatform machine;
    machine.network = MakeSocketNetwork();
    return machine;
}

/// The clock asking real servers on the loopback address.
class NetworkClock : public testing::Test {
protected:
    void StartClock(std::vector<std::string> servers, int timeoutMilliseconds = 250) {
        // Filled in before the clock is spawned, so that even its first request goes to these
        // servers.
        auto& settings = ServiceSettings<TimeServerSettings>();
        settings.ntpServers = std::move(servers);
        settings.timeoutMilliseconds = timeoutMilliseconds;
        game->Spawn<TrueTime>();
    }

    /// Frames go on meanwhile, as fast as they will.
    bool WaitForTime(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        // The limit is real time, because the replies travel over real sockets however fast the
        // frames run.
        for (const auto end = Clock::now() + limit; Clock::now() < end; game->Frames()) {
            if (TrueTime::IsKnown()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Optional, so that a test can put a new app in its place for each fault, or end it early to
    // time the quitting.
    std::optional<TestApp> game{OnTheNetwork()};
};

TEST_F(NetworkClock, TakesTheFirstServersTime) {
    // A minute ahead, which tells this server's answer from the second one's and from the
    // machine's own date.
    SntpResponder first([](const std::string&) { return SntpResponder::Reply(machineStart + 60); });
    SntpResponder second([](const std::string&) { return SntpResponder::Reply(machineStart); });
    StartClock({first.Server(), second.Server()});

    ASSERT_TRUE(WaitForTime());
    EXPECT_LT(TrueTime::Now() - (machineNow + TimeSpan::FromSeconds(60)), TimeSpan::FromSeconds(1));
    EXPECT_EQ(second.requests, 0);
}

TEST_F(NetworkClock, FallsToTheSecondServerWhenTheFirstAnswersBadlyOrNotAtAll) {
    std::vector<std::pair<std::string, std::string>> faults = badReplies;
    faults.emplace_back("silent", "");
    // A good packet from the wrong sender. If it were accepted, the clock would be 60 seconds
    // ahead and miss the one-second limit below.
    faults.emplace_back("from a stranger", SntpResponder::Reply(machineStart + 60));

    for (const auto& [fault, reply] : faults) {
        // Each fault needs an app that knows no time yet, or WaitForTime would return at once.
        game.emplace(OnTheNetwork());
        SntpResponder first([&reply](const std::string&) { return reply; });
        first.answersFromElsewhere = fault == "from a stranger";
        SntpResponder second([](const std::string&) { return SntpResponder::Reply(machineStart); });
        StartClock({first.Server(), second.Server()});

        ASSERT_TRUE(WaitForTime()) << fault;
        EXPECT_EQ(first.requests, 1) << fault;
        EXPECT_LT(TrueTime::Now() - machineNow, TimeSpan::FromSeconds(1)) << fault;
    }
}

TEST_F(NetworkClock, AsksAnIpv6ServerOnASocketOfItsFamily) {
    std::optional<SntpResponder> server;
    // A machine without this address makes the responder throw, which says nothing about the
    // clock, so the test is skipped.
    try {
        server.emplace([](const std::string&) { return SntpResponder::Reply(machineStart); }, "::1");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "This machine has no IPv6 loopback";
    }
    StartClock({server->Server()});
    ASSERT_TRUE(WaitForTime());
    EXPECT_LT(TrueTime::Now() - machineNow, TimeSpan::FromSeconds(1));
}

TEST_F(NetworkClock, NeitherAFrameNorQuittingWaitsForASilentServer) {
    SntpResponder silent([](const std::string&) { return std::string(); });
    StartClock({silent.Server()}, 3000);

    // The server has 3000 milliseconds to answer, so a frame or a destructor that waited for it
    // would overrun the 1500 allowed here.
    const auto start = Clock::now();
    game->Frames(30);
    game.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
}

/// The clock on the headless machine, where the test plays the servers.
class HeadlessClock : public testing::Test {
protected:
    // The cast is unchecked and holds because this fixture keeps the headless network, which
    // NetworkClock replaces.
    HeadlessNetwork& Network() const { return static_cast<HeadlessNetwork&>(*game.machine.network); }

    void StartClock(std::vector<std::string> servers = {"first", "second"}) {
        ServiceSettings<TimeServerSettings>().ntpServers = std::move(servers);
        game.Spawn<TrueTime>();
    }

    // Until this is called the requests are noted in `asked` and get no time. Afterwards any
    // server gives the same one.
    void Answer(std::uint32_t seconds = machineStart) {
        Network().answer = [seconds](const std::string&) { return SntpResponder::Reply(seconds); };
    }

    TestApp game;
};

TEST_F(HeadlessClock, PlaysOnWithoutANetworkAndAsksAgainEveryTwentySeconds) {
    StartClock();
    game.Run(1);
    EXPECT_FALSE(TrueTime::IsKnown());
    EXPECT_EQ(Network().asked, (std::vector<std::string>{"first", "second"}));

    game.Run(20);
    // Each round asks both servers: two requests in the first second and two more within the next
    // 20.
    EXPECT_EQ(Network().asked.size(), 4U);
    EXPECT_THROW(TrueTime::Now(), std::runtime_error);

    // The wait is one of game time.
    Time::SetScale(0);
    // Long enough for three more rounds if the wait went by anything but game time.
    game.Run(60);
    EXPECT_EQ(Network().asked.size(), 4U);

    Time::SetScale(1);
    Answer();
    game.Run(20);
    EXPECT_TRUE(TrueTime::IsKnown());
}

TEST_F(HeadlessClock, AdvancesWithTheFramesAloneAndGainsNothingOnThem) {
    Answer();
    StartClock();
    ASSERT_TRUE(game.RunUntil(TrueTime::IsKnown));
    const DateTime first = TrueTime::Now();
    const TimeSpan zone = TrueTime::Zone();

    // The machine's date jumps by three hours, and neither the time, the zone nor the number of
    // requests may follow it.
    game.machine.clock->MoveDate(3 * 3600);
    game.Frames(600);  // ten seconds at 60 frames a second
    EXPECT_LE(std::abs((TrueTime::Now() - first).TotalSeconds() - 10), 0.001);
    EXPECT_EQ(TrueTime::Zone(), zone);
    EXPECT_EQ(Network().asked.size(), 1U);
}

class CountingTask final : public ScheduledTask {
public:
    explicit CountingTask(std::string id) { uniqueID = std::move(id); }

    std::optional<NextCall> OnStart(DateTime time) override {
        startedAt = time;
        // Due at the very time the task starts, so it is already due and comes once in each frame.
        // It holds `this`, so it must not run after the task is gone.
        return NextCall([this] { ++calls; }, time);
    }

    std::optional<DateTime> startedAt;
    int calls = 0;
};

TEST_F(HeadlessClock, StartsTasksWithTheFirstTimeAndKeepsOneOfEachId) {
    StartClock();
    CountingTask early("Spin");
    TrueTime::Schedule(early);
    int counterRefreshes = 0;
    ItemCounter::refresh->Add([&counterRefreshes] { ++counterRefreshes; });
    game.Frames(5);
    EXPECT_FALSE(early.startedAt);

    Answer();
    ASSERT_TRUE(game.RunUntil(TrueTime::IsKnown, 30));
    EXPECT_EQ(early.startedAt, machineNow);
    EXPECT_EQ(counterRefreshes, 1) << "the counters that wait for the time are told once it is known";

    CountingTask later("Spin");
    CountingTask other("Other");
    TrueTime::Schedule(later);
    TrueTime::Schedule(other);
    // The earlier task may have been called by now, so its count is noted; once another task has
    // taken over its id it must not grow.
    const int earlyCalls = early.calls;
    game.Frames(3);
    EXPECT_EQ(early.calls, earlyCalls);
    EXPECT_EQ(later.calls, 3);

    TrueTime::Unschedule(other);
    game.Frames(3);
    // All three calls are from the frames before Unschedule; the three frames after it add none.
    EXPECT_EQ(other.calls, 3);
}

TEST_F(HeadlessClock, ForgetsATaskThatDiesWhileItWaitsForTheTime) {
    StartClock();
    auto task = std::make_unique<CountingTask>("Spin");
    TrueTime::Schedule(*task);
    // Goes without being unscheduled. If the clock still held it, the first known time would start
    // a dead object, so coming through the frames below is the check.
    task.reset();

    Answer();
    EXPECT_TRUE(game.RunUntil(TrueTime::IsKnown, 30));
    game.Frames(3);
}

}  // namespace
