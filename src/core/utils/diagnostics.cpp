/*
 * Takes real time from construction and logs one report on destruction, in milliseconds.
 */
#include "core/utils/diagnostics.h"

#include "engine/base/time.h"

namespace Velmora::GameCore {

ExecutionTimer::ExecutionTimer(std::string title) : title(std::move(title)), start(Time::RealElapsed()) {}

ExecutionTimer::~ExecutionTimer() {
    std::string report = fmt::format("{}:{}{:g} ms.", title, checkpoints.empty() ? " " : "\nTotal: ", Elapsed());
    double previous = 0;
    // Each line shows the time since the checkpoint before it: marks at 5 and 12 ms print 5 and 7.
    for (const auto& [time, name] : checkpoints)
        report += fmt::format("\n{}: {:g} ms.", name, time - std::exchange(previous, time));
    Logger::Info(report);
}

void ExecutionTimer::Flash(std::string name) {
    // Unnamed checkpoints are numbered by their place in the list, from 0.
    checkpoints.push_back({Elapsed(), name.empty() ? fmt::format("Checkpoint{}", checkpoints.size()) : name});
}

double ExecutionTimer::Elapsed() const {
    return (Time::RealElapsed() - start) * 1000;
}

}  // namespace Velmora::GameCore
