#pragma once

#include <string>
#include <vector>

#include "core/utils/text.h"
#include "engine/base/log.h"

namespace kq::quorvane::Utility {

struct Logger {
    static void Info(const std::string& output) { Log::Write(Log::Level::Info, output); }

    template <class... Values>
    static void InfoFormat(std::string_view format, const Values&... parameters) {
        Info(Utils::FormatText(format, parameters...));
    }
};

}  // namespace kq::quorvane::Utility

namespace Velmora::GameCore {

/// A stopwatch for debugging: logs how long its scope took, and each stretch between its checkpoints.
class ExecutionTimer {
public:
    explicit ExecutionTimer(std::string title);
    ExecutionTimer(const ExecutionTimer&) = delete;
    ExecutionTimer& operator=(const ExecutionTimer&) = delete;
    ~ExecutionTimer();

    void Flash(std::string name = {});

private:
    struct Checkpoint {
        double time;  // milliseconds since the start
        std::string name;
    };

    double Elapsed() const;

    std::string title;
    double start;
    std::vector<Checkpoint> checkpoints;
};

}  // namespace Velmora::GameCore

using kq::quorvane::Utility::Logger;
using Velmora::GameCore::ExecutionTimer;
