/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in the latter
 * form. Hue is a fraction of the circle, which both conversions divide into six sectors of 60
 * degrees. Alpha passes through the conversions unchanged.
 */
#include "core/utils/hsb_color.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::GameCore {
namespace {

constexpr float fullCircle = 360;
constexpr float sector = 60;

float HueOf(float degrees) {
    return (degrees < 0 ? degrees + fullCircle : degrees) / fullCircle;
}

}  // namespace

HSBColor HSBColor::FromColor(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black gets zero hue and saturation, and the division by `max` below never meets zero.
    if (max <= 0) return {0, 0, 0, color.a};
    const float spread = max - min;
    // Red 1, green 0, blue 0.5 gives (0 - 0.5) / 1 * 60 = -30, which `HueOf` turns into 330 / 360.
    // Greys have no spread to divide by and take hue 0.
    const float degrees = spread == 0      ? 0
                          : color.g == max ? ((color.b - color.r) / spread + 2) * sector
                          : color.b == max ? ((color.r - color.g) / spread + 4) * sector
                                           : (color.g - color.b) / spread * sector;
    return {HueOf(degrees), spread / max, max, color.a};
}

Color HSBColor::ToColor() const {
    const auto clamped = [this](float red, float green, float blue) {
        return Color{Clamp01(red), Clamp01(green), Clamp01(blue), a};
    };
    if (s == 0) return clamped(b, b, b);

    // Hue 0.25 at full saturation and brightness gives 1.5, so red is (2 - 1.5) * 1 = 0.5, green 1
    // and blue 0.
    const float at = h * fullCircle / sector;
    const float spread = b * s;
    const float min = b - spread;
    if (at < 1) return clamped(b, min + at * spread, min);
    if (at < 2) return clamped(min + (2 - at) * spread, b, min);
    if (at < 3) return clamped(min, b, min + (at - 2) * spread);
    if (at < 4) return clamped(min, min + (4 - at) * spread, b);
    if (at < 5) return clamped(min + (at - 4) * spread, min, b);
    if (at <= 6) return clamped(b, min, min + (6 - at) * spread);
    // A hue above 1 ends up here as black, so it must be wrapped beforehand.
    return clamped(0, 0, 0);
}

HSBColor HSBColor::Lerp(HSBColor from, HSBColor to, float t) {
    const float brightness = ::Lerp(from.b, to.b, t);
    const float alpha = ::Lerp(from.a, to.a, t);
    // Black has no hue of its own, so the other colour's hue and saturation are kept and no
    // foreign tint appears on the way.
    if (from.b == 0) return {to.h, to.s, brightness, alpha};
    if (to.b == 0) return {from.h, from.s, brightness, alpha};

    const float degrees = LerpAngle(from.h * fullCircle, to.h * fullCircle, t);
    // A grey end likewise borrows the other hue. Otherwise the angle is brought back into the
    // circle: 370 becomes 10, and -10 becomes 350.
    const float hue = from.s == 0 ? to.h : to.s == 0 ? from.h : HueOf(std::fmod(degrees, fullCircle));
    return {hue, ::Lerp(from.s, to.s, t), brightness, alpha};
}

std::string HSBColor::ToString() const {
    return fmt::format("H:{} S:{} B:{}", h, s, b);
}

}  // namespace Velmora::GameCore
