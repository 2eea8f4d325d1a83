#include "engine/draw/render/visible_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

/// An octagon in texels (x to the right, y down from the top left corner): how far it reaches along each of eight
/// directions, a turn of 45 degrees apart.
using Reaches = std::array<float, 8>;
using Corners = std::array<Vec2, 8>;

constexpr float root2 = std::numbers::sqrt2_v<float>;

/// A filtered sample reads the texels less than one texel away along each axis: that far along an axis, and
/// twice as far along a diagonal, which counts (dx + dy) / sqrt 2.
constexpr Reaches filterReach{1, root2, 1, root2, 1, root2, 1, root2};
constexpr float slack = 0.01f;

Vec2 Along(int direction) {
    constexpr float diagonal = 1 / root2;
    static constexpr std::array<Vec2, 8> directions{{{1, 0},
                                                     {diagonal, diagonal},
                                                     {0, 1},
                                                     {-diagonal, diagonal},
                                                     {-1, 0},
                                                     {-diagonal, -diagonal},
                                                     {0, -1},
                                                     {diagonal, -diagonal}}};
    return directions[direction % 8];
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Corner k lies where the edges across directions k and k + 1 meet.
Corners CornersOf(const Reaches& reaches) {
    Corners corners;
    for (int k = 0; k < 8; ++k) {
        const Vec2 n = Along(k);
        const Vec2 m = Along(k + 1);
        const float determinant = Cross(n, m);
        corners[k] =
            Vec2(reaches[k] * m.y - reaches[(k + 1) % 8] * n.y, reaches[(k + 1) % 8] * n.x - reaches[k] * m.x) /
            determinant;
    }
    return corners;
}

float AreaOf(const Corners& corners) {
    float twice = 0;
    for (int k = 0; k < 8; ++k) twice += Cross(corners[k], corners[(k + 1) % 8]);
    return std::abs(twice) / 2;
}

float SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - a) / 2;
}

/// How far the picture's visible texels reach along each direction, and how close to the middle the nearest comes.
struct Extent {
    Reaches outer{};
    float innerReach = 0;
};

/// None when the picture is blank all over.
std::optional<Extent> ExtentOf(const Bitmap& bitmap) {
    const Vec2 middle = Vec2(bitmap.width, bitmap.height) / 2.0f;
    Extent extent;
    extent.outer.fill(-std::numeric_limits<float>::infinity());
    extent.innerReach = std::numeric_limits<float>::infinity();
    const auto blank = [&](int x, int y) { return bitmap.At(x, y) == Pixel{}; };
    const auto reach = [&](int x, int y) {
        const Vec2 texel(x + 0.5f, y + 0.5f);
        float fromMiddle = 0;
        for (int k = 0; k < 8; ++k) {
            extent.outer[k] = std::max(extent.outer[k], Dot(Along(k), texel));
            fromMiddle = std::max(fromMiddle, Dot(Along(k), texel - middle));
        }
        extent.innerReach = std::min(extent.innerReach, fromMiddle);
    };
    // Every reach is linear, so along a row the outer octagon depends on its first and last texels that show, and the
    // hole on those nearest the middle.
    const int centre = bitmap.width / 2;
    for (int y = 0; y < bitmap.height; ++y) {
        int first = 0;
        while (first < bitmap.width && blank(first, y)) ++first;
        if (first == bitmap.width) continue;
        int last = bitmap.width - 1;
        while (blank(last, y)) --last;
        int left = std::clamp(centre, first, last);
        while (blank(left, y)) --left;
        int right = std::clamp(centre, first, last);
        while (blank(right, y)) ++right;
        for (const int x : {first, last, left, right}) reach(x, y);
    }
    if (std::isinf(extent.innerReach)) return std::nullopt;
    return extent;
}

/// Grown by what filtering reads, and held within the rectangle; the box's corner between the two edges on either
/// side of a diagonal caps it.
Reaches Grown(Reaches outer, Vec2 size) {
    const Reaches rectangle{size.x, 0, size.y, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; k += 2) outer[k] = std::min(outer[k] + filterReach[k] + slack, rectangle[k]);
    for (int k = 1; k < 8; k += 2) {
        const Vec2 boxCorner(k == 1 || k == 7 ? outer[0] : -outer[4], k == 1 || k == 3 ? outer[2] : -outer[6]);
        outer[k] = std::min(outer[k] + filterReach[k] + slack, Dot(Along(k), boxCorner));
    }
    return outer;
}

}  // namespace

VisibleShape VisibleShape::Of(const Bitmap& bitmap, float leastSaving) {
    if (bitmap.IsOpaque()) return {};
    const std::optional<Extent> extent = ExtentOf(bitmap);
    if (!extent) return {};  // blank all over: rare enough to draw as it is
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 middle = size / 2.0f;
    const float innerReach = extent->innerReach;
    const Reaches outer = Grown(extent->outer, size);
    const Corners hull = CornersOf(outer);
    const float rectangleArea = size.x * size.y;

    float hole = innerReach - root2 - slack;
    for (int k = 0; k < 8; ++k) hole = std::min(hole, outer[k] - Dot(Along(k), middle));
    Reaches inner;
    for (int k = 0; k < 8; ++k) inner[k] = Dot(Along(k), middle) + hole;
    const Corners holeCorners = CornersOf(inner);
    const float holeArea = hole > 0 ? AreaOf(holeCorners) : 0;

    VisibleShape shape;
    const auto toUv = [&](Vec2 texels) { return Vec2(texels.x / size.x, 1 - texels.y / size.y); };
    const auto add = [&](Vec2 a, Vec2 b, Vec2 c) {
        if (SignedArea(a, b, c) == 0) return;
        shape.triangles.insert(shape.triangles.end(), {toUv(a), toUv(b), toUv(c)});
    };

    // A ring is drawn as a band of trapezoids between the two octagons, whose matching edges are parallel.
    bool ring = holeArea > leastSaving * rectangleArea / 2;
    if (ring) {
        float covered = 0;
        for (int k = 0; k < 8 && ring; ++k) {
            const int next = (k + 1) % 8;
            const float first = SignedArea(hull[k], hull[next], holeCorners[next]);
            const float second = SignedArea(hull[k], holeCorners[next], holeCorners[k]);
            ring = first >= 0 && second > 0;
            covered += first + second;
        }
        ring = ring && std::abs(covered - (AreaOf(hull) - holeArea)) < 1e-3f * rectangleArea;
    }
    if (ring) {
        for (int k = 0; k < 8; ++k) {
            const int next = (k + 1) % 8;
            add(hull[k], hull[next], holeCorners[next]);
            add(hull[k], holeCorners[next], holeCorners[k]);
        }
        shape.share = (AreaOf(hull) - holeArea) / rectangleArea;
    } else {
        for (int k = 2; k < 8; ++k) add(hull[0], hull[k - 1], hull[k]);
        shape.share = AreaOf(hull) / rectangleArea;
    }
    if (1 - shape.share < leastSaving) return {};
    return shape;
}
