/*
 * Computes easing curves from two families. The power curves rest on `In`: `Out` is the same curve
 * turned about the middle, and `InOut` joins a half-size copy of each. The elastic ones are a sine
 * scaled by an exponential.
 */
#include "core/utils/easing_functions.h"

#include "engine/base/math.h"

namespace Velmora::GameCore::EasingFunctions {
namespace {

constexpr float turn = 2 * pi;

float In(float t, int power) {
    float value = 1;
    for (int i = 0; i < power; ++i) value *= t;
    return value;
}

float Out(float t, int power) {
    return 1 - In(1 - t, power);
}

float InOut(float t, int power) {
    // With a power of 2, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875; both
    // halves meet at 0.5.
    return t < 0.5f ? In(2 * t, power) / 2 : 1 - In(2 - 2 * t, power) / 2;
}

}  // namespace

float linear(float t) {
    return t;
}

float easeInQuad(float t) {
    return In(t, 2);
}

float easeOutQuad(float t) {
    return Out(t, 2);
}

float easeInOutQuad(float t) {
    return InOut(t, 2);
}

float easeInCubic(float t) {
    return In(t, 3);
}

float easeOutCubic(float t) {
    return Out(t, 3);
}

float easeInOutCubic(float t) {
    return InOut(t, 3);
}

float easeInQuart(float t) {
    return In(t, 4);
}

float easeOutQuart(float t) {
    return Out(t, 4);
}

float easeInOutQuart(float t) {
    return InOut(t, 4);
}

float easeInQuint(float t) {
    return In(t, 5);
}

float easeOutQuint(float t) {
    return Out(t, 5);
}

float easeInOutQuint(float t) {
    return InOut(t, 5);
}

float easeInElastic(float t) {
    if (t == 0 || t == 1) return t;
    return -std::exp2(-10 * t) * std::sin(2 * (t + 0.125f) * -turn);
}

float easeOutElastic(float t) {
    // At 1 the formula itself would give 1 - 1/1024, so the end is returned exactly.
    if (t == 0 || t == 1) return t;
    return std::exp2(-10 * t) * std::sin(2 * (t - 0.125f) * turn) + 1;
}

float easeInOutElastic(float t) {
    // Unlike the other curves, this one holds its ends for input outside 0 to 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    constexpr float period = 0.9f;
    const float u = 2 * t - 1;
    // The quarter-period shift puts the sine at 1 here and at -1 below when `u` is 0, so both
    // halves give 0.5 there.
    if (u < 0) return 0.5f * std::exp2(10 * u) * std::sin((u + period / 4) * turn / period);
    return 0.5f * std::exp2(-10 * u) * std::sin((u - period / 4) * turn / period) + 1;
}

}  // namespace Velmora::GameCore::EasingFunctions
