#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/base/date_time.h"
#include "engine/routines/routine.h"

namespace TimeExtension {

inline int64_t UTCNowUnixTimeSecond() {
    return DateTime::UtcNow().UnixSeconds();
}

inline DateTime GetUTCWithUnixTime(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

/// A fixed eight hours back, without daylight saving.
inline DateTime UTC2PST(DateTime utc) {
    return utc.AddHours(-8);
}

/// How every countdown in the game reads the time left, on a map button as in a popup: days and hours while a day or
/// more is left ("6d 2h"), then a clock ("05:03:09"). Time past reads as the clock at nought.
inline std::string CountdownText(TimeSpan left) {
    left = std::max(left, TimeSpan{});
    if (left.Days() >= 1) return fmt::format("{}d {}h", left.Days(), left.Hours());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace TimeExtension

namespace AwaitExtensions {

/// Waits out a span whatever the game's time scale.
[[nodiscard]] inline Wait GetAwaiter(TimeSpan span) {
    return RealSeconds(static_cast<float>(span.TotalSeconds()));
}

}  // namespace AwaitExtensions
