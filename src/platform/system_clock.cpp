/*
 * Measures elapsed time on the steady clock, so that setting the system's date cannot disturb it,
 * and reads the date from the system clock.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <ctime>

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start(SteadySeconds()) {}

double SystemClock::Elapsed() const {
    return SteadySeconds() - start;
}

std::int64_t SystemClock::UtcMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemClock::ZoneOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Seconds east of UTC become minutes: 19800 gives 330, and -12600 gives -210.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}
