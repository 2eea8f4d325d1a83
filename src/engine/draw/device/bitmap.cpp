/*
 * Derives new bitmaps from existing ones: smaller, blurred, bordered or recoloured. Each operation
 * gives `Generate` a function that computes one target pixel, so the source is never changed while
 * it is still being read. Reads that may cross an edge go through `Nearest`, and averages through
 * `Mixture`.
 */
#include "engine/draw/device/bitmap.h"

#include <algorithm>
#include <array>

#include "engine/base/math.h"

namespace {

/// Sums weighted pixels.
class Mixture {
public:
    void Add(Pixel pixel, int weight = 1) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
        total += weight;
    }

    Pixel Mean() const { return {Share(r), Share(g), Share(b), Share(a)}; }

private:
    // Half the total is added so that the division rounds to nearest: a sum of 7 over 4 gives 2,
    // not 1. At least one pixel must have been added, or this divides by zero.
    std::uint8_t Share(int sum) const { return static_cast<std::uint8_t>((sum + total / 2) / total); }

    int r = 0, g = 0, b = 0, a = 0, total = 0;
};

template <class PixelAt>
Bitmap Generate(int width, int height, PixelAt pixelAt) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.At(x, y) = pixelAt(x, y);
    }
    return result;
}

// One direction of the blur. Running it along rows and then columns equals a 7 by 7 kernel but for
// rounding, with 14 reads per pixel instead of 49.
Bitmap BlurredAlong(const Bitmap& source, int stepX, int stepY) {
    constexpr std::array weights{1, 6, 15, 20, 15, 6, 1};
    constexpr int reach = weights.size() / 2;
    return Generate(source.width, source.height, [&](int x, int y) {
        Mixture mixture;
        for (int i = -reach; i <= reach; ++i)
            mixture.Add(source.Nearest(x + i * stepX, y + i * stepY), weights[i + reach]);
        return mixture.Mean();
    });
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(value + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative
}

/// In sixths of the colour wheel, from red.
float Hue(Pixel pixel, float high, float chroma) {
    // Greys have no hue, and the divisions below need a chroma other than 0.
    if (chroma == 0) return 0;
    if (high == pixel.r) return (pixel.g - pixel.b) / chroma;
    return high == pixel.g ? 2 + (pixel.b - pixel.r) / chroma : 4 + (pixel.r - pixel.g) / chroma;
}

Pixel Adjust(Pixel pixel, float turn, float saturationFactor, float valueFactor) {
    const float high = std::max({pixel.r, pixel.g, pixel.b});
    // Black stays black under any factor, and the saturation below divides by `high`.
    if (high == 0) return pixel;
    const float chroma = high - std::min({pixel.r, pixel.g, pixel.b});
    const float hue = Hue(pixel, high, chroma) + 6 * turn;
    const float saturation = Clamp01(chroma / high * saturationFactor);
    // With multiplied opacity, a channel of paint may not exceed alpha, so brightening stops
    // there.
    const float value = std::clamp<float>(high * valueFactor, 0, pixel.a);
    const auto channel = [&](float ownHue) {
        // `remainder` brings the distance on the wheel into -3 to 3, whatever the turn. Up to 1
        // away a channel is full, from 2 on it is at its lowest: for yellow, hue 1, red and green
        // are 1 away and blue is 3 away.
        return Byte(value * (1 - saturation * Clamp01(std::abs(std::remainder(hue - ownHue, 6.0f)) - 1)));
    };
    return {channel(0), channel(2), channel(4), pixel.a};
}

}  // namespace

Pixel Bitmap::Nearest(int x, int y) const {
    // Needs a bitmap with at least one pixel, since `clamp` requires an upper bound that is not
    // below 0.
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Halved() const {
    // Rounds up, so a width of 5 becomes 3 and a width of 1 stays 1. The last column then reads
    // columns 4 and 5, and `Nearest` turns the 5 into 4.
    return Generate((width + 1) / 2, (height + 1) / 2, [&](int x, int y) {
        Mixture mixture;
        for (int corner = 0; corner < 4; ++corner) mixture.Add(Nearest(2 * x + corner % 2, 2 * y + corner / 2));
        return mixture.Mean();
    });
}

Bitmap Bitmap::Blurred() const {
    return BlurredAlong(BlurredAlong(*this, 1, 0), 0, 1);
}

Bitmap Bitmap::Bordered() const {
    // Shifted by one: target (0, 0) asks for (-1, -1) and gets the corner pixel.
    return Generate(width + 2, height + 2, [&](int x, int y) { return Nearest(x - 1, y - 1); });
}

Bitmap Bitmap::Adjusted(float hue, float saturation, float value) const {
    return Generate(width, height, [&](int x, int y) { return Adjust(At(x, y), hue, saturation, value); });
}

Bitmap Bitmap::Greyed(float share) const {
    return Generate(width, height, [&](int x, int y) {
        const Pixel pixel = At(x, y);
        // The weights add up to 1, so greys keep their brightness, and the result never exceeds
        // the largest channel.
        const float brightness = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
        const auto grey = [&](float channel) { return Byte(Lerp(channel, brightness, share)); };
        return Pixel{grey(pixel.r), grey(pixel.g), grey(pixel.b), pixel.a};
    });
}
