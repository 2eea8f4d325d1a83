/*
 * Checks the triangles that VisibleShape cuts around the visible part of a picture. Round paints
 * test pictures, Inside tells whether a point is covered by the triangles, and ReadsLight tells
 * whether filtering at that point would pick up a visible texel. Points outside the triangles must
 * read nothing, or drawing the shape would lose light that the full rectangle shows. An empty
 * triangle list stands for keeping the rectangle.
 */
#include "engine/draw/render/visible_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

/// Light round the middle of a square, or round another point: it grows from `from` to `peak` and fades out by `to`,
/// in shares of the half side.
Bitmap Round(int side, float from, float peak, float to, Vec2 middle = Vec2(-1)) {
    if (middle.x < 0) middle = Vec2(side / 2.0f);
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float r = Distance(Vec2(x + 0.5f, y + 0.5f), middle) / (side / 2.0f);
            const float light = r < from || r > to ? 0 : r < peak ? (r - from) / (peak - from) : (to - r) / (to - peak);
            const auto byte = static_cast<std::uint8_t>(light * 255);
            bitmap.At(x, y) = {byte, byte, byte, byte};
        }
    }
    return bitmap;
}

bool Inside(const std::vector<Vec2>& triangles, Vec2 uv) {
    // Twice the signed area of a, b, p: its sign tells on which side of the line from a to b the
    // point lies.
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float ab = side(triangles[i], triangles[i + 1], uv);
        const float bc = side(triangles[i + 1], triangles[i + 2], uv);
        const float ca = side(triangles[i + 2], triangles[i], uv);
        constexpr float onEdge = 1e-5f;
        // All three signs must agree, but either winding will do. The slack counts points on a
        // shared edge as inside despite rounding.
        if ((ab >= -onEdge && bc >= -onEdge && ca >= -onEdge) || (ab <= onEdge && bc <= onEdge && ca <= onEdge))
            return true;
    }
    return false;
}

/// Whether bilinear filtering at `uv` reads any texel that shows, beyond the edges the nearest.
bool ReadsLight(const Bitmap& bitmap, Vec2 uv) {
    // Texel centres lie at halves, so uv 0.5 in a width of 128 gives 63.5 and reads texels 63 and
    // 64. Rows run downwards while v runs upwards, hence the flip.
    const float x = uv.x * bitmap.width - 0.5f;
    const float y = (1 - uv.y) * bitmap.height - 0.5f;
    for (const int dy : {0, 1})
        for (const int dx : {0, 1})
            if (bitmap.Nearest(static_cast<int>(std::floor(x)) + dx, static_cast<int>(std::floor(y)) + dy) != Pixel{})
                return true;
    return false;
}

TEST(VisibleShape, LeavesOutOnlyWhatFilteringReadsAsBlank) {
    const struct {
        std::string name;
        Bitmap bitmap;
        float mostShare;
    } pictures[] = {
        {"a glow", Round(128, 0, 0, 1), 0.9f},
        {"a ring", Round(128, 0.7f, 0.9f, 1), 0.6f},
        {"a wave with a small hole", Round(128, 0.4f, 0.9f, 1), 0.8f},
        {"a spot off the middle", Round(64, 0, 0, 0.4f, Vec2(16, 20)), 0.2f},
        {"a ring off the middle", Round(64, 0.3f, 0.4f, 0.6f, Vec2(24, 40)), 0.5f},
    };
    for (const auto& [name, bitmap, mostShare] : pictures) {
        SCOPED_TRACE(name);
        const VisibleShape shape = VisibleShape::Of(bitmap);
        ASSERT_FALSE(shape.triangles.empty());
        EXPECT_LT(shape.share, mostShare);
        // 257 points make 256 steps, both borders included, so a 128 wide picture is probed at
        // every half texel.
        constexpr int steps = 257;
        for (int j = 0; j < steps; ++j) {
            for (int i = 0; i < steps; ++i) {
                const Vec2 uv(i / (steps - 1.0f), j / (steps - 1.0f));
                if (!Inside(shape.triangles, uv)) ASSERT_FALSE(ReadsLight(bitmap, uv)) << uv.x << ' ' << uv.y;
            }
        }
    }
}

TEST(VisibleShape, KeepsTheRectangleWhenCuttingSavesLittle) {
    Bitmap framed(32, 32, {255, 255, 255, 255});
    // Only the first row and the first column go blank, which leaves 31 · 31 of 1024 texels, about
    // 94 percent, still lit.
    for (int i = 0; i < 32; ++i) framed.At(i, 0) = framed.At(0, i) = Pixel{};
    Bitmap cornered(32, 32);
    // Four faint corners stretch the visible part over the whole square, although nearly all of it
    // is blank.
    cornered.At(0, 0) = cornered.At(31, 31) = cornered.At(0, 31) = cornered.At(31, 0) = {9, 9, 9, 9};
    const struct {
        std::string name;
        Bitmap bitmap;
    } pictures[] = {
        {"opaque", Bitmap(16, 16, {10, 20, 30, 255})},
        {"blank but for a frame", framed},
        {"light in each corner", cornered},
        {"blank", Bitmap(16, 16)},
    };
    for (const auto& [name, bitmap] : pictures) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(VisibleShape::Of(bitmap).triangles.empty());
    }
}

}  // namespace
