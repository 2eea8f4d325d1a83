#pragma once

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

}  // namespace TimeExtension

namespace AwaitExtensions {

/// Waits out a span whatever the game's time scale.
[[nodiscard]] inline Wait GetAwaiter(TimeSpan span) {
    return RealSeconds(static_cast<float>(span.TotalSeconds()));
}

}  // namespace AwaitExtensions
