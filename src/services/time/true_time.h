#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singletons.h"
#include "engine/base/date_time.h"

class Network;
class ScheduledTask;

/// `data/settings/time_servers.xml`.
struct TimeServerSettings {
    static constexpr const char* fileName = "time_servers";
    void Fields(FieldList& fields);

    std::vector<std::string> ntpServers;  ///< "host" or "host:port", asked in this order.
    int timeoutMilliseconds = 3000;
};

/// A time that the player cannot move by setting the device's clock, and the tasks that wait for it. It is asked of
/// the time servers until one answers, and then advances with the frames. Without a network it stays unknown.
class TrueTime final : public SceneSingleton<TrueTime> {
public:
    static bool IsKnown();

    /// Both throw while the time is unknown.
    static DateTime Now();
    static DateTime NowLocal() { return Now() + Zone(); }

    /// The device's local time minus UTC, as it was when the clock started.
    static TimeSpan Zone();

    /// While the time is unknown the task starts when it becomes known. Not from inside a task's action.
    static void Schedule(ScheduledTask& task);

    /// The task leaves at the start of the next tick.
    static void Unschedule(ScheduledTask& task);

    /// One exchange with one server. It blocks, and may run on any thread: so it does not log, but adds to `failures`.
    static std::optional<DateTime> GetNetworkTime(Network& network, const std::string& server, int timeoutMilliseconds,
                                                  std::vector<std::string>& failures);

    /// Raised once, with the first time received.
    static inline PerRun<Event<DateTime>> onGetTime;

protected:
    void OnCreate() override { StartRoutine(RunClock()); }
    /// Shows the clock on the debug console of a debug build.
    void OnUpdate() override;

private:
    static Routine RunClock();
    static Routine AskServers();
    static void Tick();
};
