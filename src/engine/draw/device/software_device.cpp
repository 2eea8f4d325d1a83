/*
 * Rasterizes triangles on the CPU into the bitmap `frame`. Draw takes the vertices in threes, and
 * FillTriangle walks the rows and pixels of each triangle, interpolates tint and uv, samples the
 * texture and blends the result over what is already there. Clear has to come first in a frame: it
 * makes the bitmap at the present size, so a Resize takes effect at the next Clear.
 */
#include "engine/draw/device/software_device.h"

#include <algorithm>
#include <array>

namespace {

struct SoftwareTexture final : Texture {
    explicit SoftwareTexture(PixelSize size) : texels(size.width, size.height) {}

    // The bitmap has to fit inside the texture at `x`, `y`, since each row is copied as one
    // contiguous stretch of texels.
    void Write(int x, int y, const Bitmap& bitmap) override {
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.pixels.begin() + std::ptrdiff_t{row} * bitmap.width, bitmap.width,
                        &texels.At(x, y + row));
        }
    }

    Bitmap texels;
};

/// Channels of 0..255.
Color Widen(Pixel pixel) {
    return {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b),
            static_cast<float>(pixel.a)};
}

// Adding a half makes the truncating cast round to nearest. The clamp keeps the cast within a
// byte's range, where blending may have gone past 255.
Pixel Narrow(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Sample(const Bitmap& texels, Vec2 uv) {
    // One is added, and taken off again, so that truncating rounds down.
    const Vec2 at = Vec2(Clamp01(uv.x), Clamp01(uv.y)) * Vec2(texels.width, texels.height) + 0.5f;
    // With 4 texels, a `uv.x` of 0.5 gives 2.5, so texels 1 and 2 are mixed half and half. At 0
    // and at 1 one neighbour lies a step outside the bitmap, which is why Nearest does the
    // reading.
    const int right = static_cast<int>(at.x);
    const int below = static_cast<int>(at.y);
    const auto row = [&](int y) {
        return Lerp(Widen(texels.Nearest(right - 1, y)), Widen(texels.Nearest(right, y)), at.x - right);
    };
    return Lerp(row(below - 1), row(below), at.y - below);
}

/// The first pixel whose middle lies at or beyond a coordinate. Triangles that share an edge thus share no pixel.
int FirstPixel(float coordinate, int limit) {
    // A coordinate of 2.5 gives pixel 2 and 2.6 gives pixel 3. The same value ends one triangle,
    // exclusive, and starts its neighbour.
    return static_cast<int>(std::clamp<float>(std::ceil(coordinate - 0.5f), 0, limit));
}

float CrossingAt(float y, Vec2 upper, Vec2 lower) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void FillTriangle(Bitmap& frame, const Bitmap* texels, std::array<DeviceVertex, 3> corners) {
    // From top to bottom, the edge from a to c spans the full height and b divides the other side
    // in two.
    std::ranges::sort(corners, [](auto& p, auto& q) { return p.position.y < q.position.y; });
    const auto& [a, b, c] = corners;
    const Affine edges{b.position - a.position, c.position - a.position, a.position};
    // Flat triangles have no inverse, and infinite or NaN corners fail this test too.
    if (!std::isnormal(edges.Determinant())) return;

    const Color tintA = Widen(a.color) * (1.0f / 255);
    const Color towardsB = Widen(b.color) * (1.0f / 255) - tintA;
    const Color towardsC = Widen(c.color) * (1.0f / 255) - tintA;
    // How the weights of b and c change one pixel to the right: the first column of the inverse of
    // `edges`.
    const Vec2 stepX = Vec2(edges.y.y, -edges.x.y) / edges.Determinant();

    const int bottom = FirstPixel(c.position.y, frame.height);
    for (int y = FirstPixel(a.position.y, frame.height); y < bottom; ++y) {
        const float middle = y + 0.5f;
        const float longSide = CrossingAt(middle, a.position, c.position);
        // This choice never picks an edge without height, so CrossingAt does not divide by zero.
        const float shortSide = middle < b.position.y ? CrossingAt(middle, a.position, b.position)
                                                      : CrossingAt(middle, b.position, c.position);
        const int left = FirstPixel(std::min(longSide, shortSide), frame.width);
        const int right = FirstPixel(std::max(longSide, shortSide), frame.width);
        const Vec2 start = edges.LocalPoint({left + 0.5f, middle});
        for (int x = left; x < right; ++x) {
            const Vec2 weight = start + stepX * static_cast<float>(x - left);
            const Color tint = tintA + towardsB * weight.x + towardsC * weight.y;
            const Vec2 uv = a.uv + (b.uv - a.uv) * weight.x + (c.uv - a.uv) * weight.y;
            const Color source = texels ? Sample(*texels, uv) * tint : tint * 255;
            Pixel& target = frame.At(x, y);
            // The source colour is added without being multiplied by its alpha. Alpha 255 thus
            // replaces the target, and alpha 0 with some colour adds light.
            target = Narrow(source + Widen(target) * (1 - source.a / 255));
        }
    }
}

}  // namespace

std::unique_ptr<Texture> SoftwareDevice::CreateTexture(PixelSize textureSize) {
    return std::make_unique<SoftwareTexture>(textureSize);
}

// The `opaque` promise needs no path of its own, as blending with full alpha already replaces the
// pixel.
void SoftwareDevice::Draw(Texture* texture, std::span<const DeviceVertex> triangles, bool) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): this device made every texture it is given
    const Bitmap* texels = texture ? &static_cast<SoftwareTexture*>(texture)->texels : nullptr;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        FillTriangle(frame, texels, {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
}
