/*
 * Keeps a UTC clock that starts from a time server's answer and is then carried on by frame time,
 * and runs the scheduled tasks against it. RunClock drives it: it repeats AskServers until `now`
 * is filled, raises onGetTime, and from then on calls Tick once a frame. Everything sits in the
 * per-run `state`, where an empty `now` marks the time as unknown. Now throws in that condition,
 * so IsKnown has to be checked first.
 */
#include "services/time/true_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/network/network.h"
#include "engine/platform.h"
#include "services/debug/debug_panel.h"
#include "services/service_settings.h"
#include "services/time/scheduled_task.h"
#include "services/time/sntp.h"
#include "shell/display/item_counter.h"

namespace {

constexpr float retrySeconds = 20;

struct State {
    std::vector<Ref<ScheduledTask>> tasks;
    std::vector<Ref<ScheduledTask>> unscheduledTasks;
    TimeSpan timeZone;
    std::optional<DateTime> now;
    double remainder = 0;  // seconds that `now`, which keeps whole milliseconds, has yet to count
};
PerRun<State> state;

// Brings the result of the network query back in one piece, so that the shared state and the log
// are touched only after it has finished.
struct Answer {
    std::optional<DateTime> time;
    std::vector<std::string> failures;
};

}  // namespace

void TimeServerSettings::Fields(FieldList& fields) {
    fields("ntpServers", ntpServers)("timeoutMilliseconds", timeoutMilliseconds);
}

bool TrueTime::IsKnown() {
    return state->now.has_value();
}

DateTime TrueTime::Now() {
    if (!IsKnown()) throw std::runtime_error("Current time is unknow. NTP servers are not avaliable.");
    return *state->now;
}

TimeSpan TrueTime::Zone() {
    return state->timeZone;
}

// Before the time is known the call only hangs itself on onGetTime and runs again from there. A
// new task with a uniqueID takes the place of the one that has it, while tasks with an empty one
// do not displace each other.
void TrueTime::Schedule(ScheduledTask& task) {
    if (!IsKnown()) {
        onGetTime->Add(task, [&task](DateTime) { Schedule(task); });
        return;
    }
    if (!task.uniqueID.empty())
        std::erase_if(state->tasks, [&](const auto& other) { return other && other->uniqueID == task.uniqueID; });
    // A removal that is still queued was meant for the task's earlier term.
    std::erase(state->unscheduledTasks, &task);
    state->tasks.emplace_back(task);
    task.Initialize(Now());
}

void TrueTime::Unschedule(ScheduledTask& task) {
    state->unscheduledTasks.emplace_back(task);
}

std::optional<DateTime> TrueTime::GetNetworkTime(Network& network, const std::string& server, int timeoutMilliseconds,
                                                 std::vector<std::string>& failures) {
    try {
        return Sntp::ReadReply(network.Exchange(server, Sntp::port, Sntp::Request(), timeoutMilliseconds));
    } catch (const std::exception& failure) {
        failures.push_back(server + ": " + failure.what());
        return std::nullopt;
    }
}

Routine TrueTime::RunClock() {
    state->timeZone = DateTime::Zone();
    co_await AskServers();
    while (!IsKnown()) {
        // Playing without a network is nothing to warn of.
        Log::Info("All NTP servers are not avaliable");
        co_await Seconds(retrySeconds);
        co_await AskServers();
    }

    onGetTime->Invoke(Now());
    // Counters that wait for the time (the spins' timers) can show it now.
    ItemCounter::RefreshAll();
    while (true) {
        Tick();
        co_await NextFrame();
    }
}

Routine TrueTime::AskServers() {
    const auto askEach = [settings = ServiceSettings<TimeServerSettings>()](Network& network) {
        Answer answer;
        // If the first of three servers fails and the second answers, `failures` gets one line and
        // the third is not asked.
        for (const std::string& server : settings.ntpServers) {
            answer.time = GetNetworkTime(network, server, settings.timeoutMilliseconds, answer.failures);
            if (answer.time) break;
        }
        return answer;
    };
    const NetworkTask<Answer> query(Platform::Current().network, askEach);

    // Never in the frame in which the scene is made: the tasks need its other managers.
    co_await NextFrame();
    co_await Until([&] { return query.IsDone(); });
    for (const std::string& failure : query.Get().failures) Log::Info("Time server {}", failure);
    // An empty answer leaves the time unknown, which keeps RunClock in its retry loop.
    state->now = query.Get().time;
}

void TrueTime::Tick() {
    state->remainder += Time::UnscaledDelta();
    const TimeSpan step = TimeSpan::FromSeconds(state->remainder);
    // What the step does not cover is carried to the next frame, so rounding does not add up to
    // drift.
    state->remainder -= step.TotalSeconds();
    state->now = Now() + step;

    auto& tasks = state->tasks;
    // The exchange empties the queue before the tasks run, so a task unscheduled during an Update
    // below leaves in the next tick.
    for (const Ref<ScheduledTask>& leaving : std::exchange(state->unscheduledTasks, {}))
        if (const auto found = std::ranges::find(tasks, leaving); found != tasks.end()) tasks.erase(found);
    std::erase_if(tasks, [](const auto& task) { return !task; });

    // The loop walks a copy, so a change to the list during an Update cannot invalidate it; the
    // check skips a task that is gone by its turn.
    for (const Ref<ScheduledTask>& task : std::vector(tasks))
        if (task) task->Update(Now());
}

void TrueTime::OnUpdate() {
    if (!Device::IsDebugBuild()) return;
    const std::string unknown = "Is Unknown";
    DebugPanel::Log("True Time", "System", IsKnown() ? Now().ToString() : unknown);
    DebugPanel::Log("True Time Local", "System", IsKnown() ? NowLocal().ToString() : unknown);
    const TimeSpan zone = Zone();
    // The sign is taken off first so that it is printed once: minus five and a half hours gives
    // -05:30:00.
    const TimeSpan length{std::abs(zone.ticks)};
    DebugPanel::Log("Time Zone", "System",
                    fmt::format("{}{:02}:{:02}:{:02}", zone.ticks < 0 ? "-" : "", length.Days() * 24 + length.Hours(),
                                length.Minutes(), length.Seconds()));
}
