#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A colour in bytes, already multiplied by its opacity. That keeps dark fringes out of filtered edges, and lets light
/// (colour without opacity) be drawn in one batch with paint.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// Rows of pixels, the top one first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Beyond an edge, the pixel at the edge.
    Pixel Nearest(int x, int y) const;

    bool IsOpaque() const;
    Bitmap Halved() const;
    Bitmap Blurred() const;

    /// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour in an atlas.
    Bitmap Bordered() const;

    /// Turns the hue by a share of the colour wheel and multiplies saturation and value.
    Bitmap Adjusted(float hue, float saturation, float value) const;

    /// Blends each pixel towards its own brightness.
    Bitmap Greyed(float share) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
