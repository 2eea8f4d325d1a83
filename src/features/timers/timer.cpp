#include "features/timers/timer.h"

#include <fmt/core.h>

#include "core/utils/time_extension.h"

void Timer::Delay(std::int64_t expired) {
    expiredTime = expired;
    currentTime = TimeExtension::UTCNowUnixTimeSecond();
    playing = true;
    StopAllRoutines();
    StartRoutine(Logic());
}

std::string Timer::GetTimerString() const {
    const std::int64_t seconds = expiredTime > currentTime ? expiredTime - currentTime : 0;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Routine Timer::Logic() {
    while (playing && currentTime < expiredTime) {
        ++currentTime;
        onValueChange();
        co_await Seconds(1);
    }
    if (std::exchange(playing, false)) onComplete();
}
