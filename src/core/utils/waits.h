#pragma once

#include <functional>
#include <optional>

#include "engine/routines/routine.h"

namespace Velmora::GameCore {

/// Grants access at most once in each `delay` of real time. Long work uses it to give a frame back now and then.
class DelayedAccess {
public:
    /// Unless `fromThisMoment`, the first access is granted at once.
    explicit DelayedAccess(float delay, bool fromThisMoment = true);

    /// Starts the delay anew when it answers true.
    bool GetAccess();
    void ResetTimer();
    /// Grants the next access whenever it comes.
    void Break() { nextTime.reset(); }

private:
    double timeSpan;  // seconds, in whole milliseconds
    std::optional<double> nextTime;
};

/// Ends once the predicate has held, without a break, for more than `delay` seconds of game time.
[[nodiscard]] Wait WaitWithDelay(std::function<bool()> predicate, float delay);

}  // namespace Velmora::GameCore

using Velmora::GameCore::DelayedAccess;
using Velmora::GameCore::WaitWithDelay;
