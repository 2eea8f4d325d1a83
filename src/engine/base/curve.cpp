/*
 * Turns progress from 0 to 1 into eased progress, and a list of keys into a value. The basic
 * shapes are written once as ease-ins, and `Out` and `InOut` derive the other forms by mirroring.
 * `Evaluate` finds the two keys around a time and lets `Eased` shape the way between them.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace {

float Square(float t) {
    return t * t;
}

float Cube(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Back(float t) {
    constexpr float pull = 1.7f;  // dips by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// Two half-size copies of the shape: squared, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// The factor (1 - t) brings the swing to rest at 1, which the exponential alone would not reach.
float Swing(float t) {
    constexpr float swings = 2.5f;
    return 1 - std::exp(-5 * t) * (1 - t) * std::cos(swings * 2 * pi * t);
}

// Touches 1 where t^1.7 is 1/7, 3/7, 5/7 and 1, so the landings crowd together towards the end.
float Bounce(float t) {
    constexpr float landings = 3.5f;
    return 1 - Square(1 - t) * std::abs(std::cos(landings * pi * std::pow(t, 1.7f)));
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::In:
            return Square(t);
        case Ease::Out:
            return Out(Square, t);
        case Ease::InOut:
            return InOut(Square, t);
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return Out(Cube, t);
        case Ease::InOutCubic:
            return InOut(Cube, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(Back, t);
        case Ease::OutElastic:
            return Swing(t);
        case Ease::OutBounce:
            return Bounce(t);
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    if (time <= keys.front().time) return keys.front().value;
    // Of keys that share a time after the first, the last one wins, which makes a jump.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        if (time < to.time)
            return from.value + (to.value - from.value) * Eased(to.ease, InverseLerp(from.time, to.time, time));
    }
    return keys.back().value;
}
