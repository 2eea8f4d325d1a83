/*
 * Times two kinds of waiting, DelayedAccess by the real clock and WaitWithDelay by Time::Now.
 */
#include "core/utils/waits.h"

#include <cmath>

#include "engine/base/time.h"

namespace Velmora::GameCore {

DelayedAccess::DelayedAccess(float delay, bool fromThisMoment) : timeSpan(std::nearbyint(delay * 1000.0) / 1000) {
    if (fromThisMoment) ResetTimer();
}

bool DelayedAccess::GetAccess() {
    if (nextTime && Time::RealElapsed() < *nextTime) return false;
    ResetTimer();
    return true;
}

void DelayedAccess::ResetTimer() {
    // Counts from now and not from the moment that was due, so a late call does not earn extra
    // accesses.
    nextTime = Time::RealElapsed() + timeSpan;
}

Wait WaitWithDelay(std::function<bool()> predicate, float delay) {
    // Shared, because a wait is copied on its way through nested routines.
    return Until([predicate = std::move(predicate), delay, lastTrue = std::make_shared<std::optional<double>>()] {
        if (!predicate()) {
            lastTrue->reset();
            return false;
        }
        if (!*lastTrue) *lastTrue = Time::Now();
        // The comparison is strict: with a delay of 2 and a predicate true since 5, the wait ends
        // at the first check after 7.
        return **lastTrue + delay < Time::Now();
    });
}

}  // namespace Velmora::GameCore
