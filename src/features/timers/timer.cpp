/*
 * Advances its own count by waiting, and reports each step through events.
 */
#include "features/timers/timer.h"

#include "core/utils/time_extension.h"

void Timer::Delay(std::int64_t expired) {
    expiredTime = expired;
    currentTime = TimeExtension::UTCNowUnixTimeSecond();
    playing = true;
    StopAllRoutines();
    StartRoutine(Logic());
}

std::string Timer::GetTimerString() const {
    return TimeExtension::CountdownText(TimeSpan::FromSeconds(static_cast<double>(expiredTime - currentTime)));
}

Routine Timer::Logic() {
    while (playing && currentTime < expiredTime) {
        // Three seconds ahead, the changes leave 2, 1 and 0.
        ++currentTime;
        onValueChange();
        co_await Seconds(1);
    }
    // Cleared first, so a handler may call Delay again.
    if (std::exchange(playing, false)) onComplete();
}
