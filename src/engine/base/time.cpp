/*
 * Keeps the game's clocks in one state for each run, which Advance moves on by a frame and the
 * getters only read, so that code within a frame agrees on the time. Real time, the date and the
 * zone come straight from the platform's clock.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/platform.h"

namespace Time {
namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
};
PerRun<State> state;

}  // namespace

float Delta() {
    return state->delta;
}

float UnscaledDelta() {
    return state->unscaledDelta;
}

double Now() {
    return state->now;
}

double UnscaledNow() {
    return state->unscaledNow;
}

std::int64_t Frame() {
    return state->frame;
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    state->scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return state->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = std::max(framesPerSecond, 1);
}

double RealElapsed() {
    return Platform::Current().clock->Elapsed();
}

std::int64_t UtcMilliseconds() {
    return Platform::Current().clock->UtcMilliseconds();
}

int ZoneOffsetMinutes() {
    return Platform::Current().clock->ZoneOffsetMinutes();
}

// A length of 0.5 counts as 0.1, and at scale 0.5 game time gains 0.05, or nothing when held; the
// platform's clock gets the full length.
void Advance(float seconds, bool isHeld) {
    Platform::Current().clock->Tick(seconds);
    State& time = *state;
    time.unscaledDelta = std::clamp(seconds, 0.0f, maxDelta);
    time.delta = isHeld ? 0 : time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frame;
}

}  // namespace Time
