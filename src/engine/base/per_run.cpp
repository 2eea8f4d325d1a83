/*
 * Links each value as it is made and empties them newest first.
 */
#include "engine/base/per_run.h"

namespace {
PerRunBase* latest = nullptr;
}

void PerRunBase::Enlist() {
    earlier = std::exchange(latest, this);
}

void PerRunBase::ResetAll() {
    while (latest) std::exchange(latest, latest->earlier)->Reset();
}
