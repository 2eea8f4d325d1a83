#pragma once

#include <string>

#include "engine/base/math.h"

namespace Velmora::GameCore {

/// Hue, saturation, brightness and opacity, each 0..1.
struct HSBColor {
    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;

    HSBColor() = default;
    HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}
    explicit HSBColor(Color color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(Color color);
    /// A hue above 1 gives black.
    Color ToColor() const;

    /// The hue goes the shorter way round; black and grey, which have none, take the other end's.
    static HSBColor Lerp(HSBColor from, HSBColor to, float t);

    std::string ToString() const;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::HSBColor;
