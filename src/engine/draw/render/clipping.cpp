#include "engine/draw/render/clipping.h"

#include <algorithm>
#include <array>

namespace {

struct Polygon {
    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    // Each line that cuts a convex polygon adds at most one corner: the triangle's three, one for each side of the
    // box, and one for each line along which a fade is split.
    std::array<Vertex, 11> corners;
    std::size_t count = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// The parts of a convex polygon on either side of the line where `depth` is zero: the first where it is not negative.
template <class Depth>
std::pair<Polygon, Polygon> Split(const Polygon& polygon, Depth depth) {
    std::pair<Polygon, Polygon> parts;
    auto& [ahead, behind] = parts;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % polygon.count];
        const float depthA = depth(a);
        const float depthB = depth(b);
        if (depthA >= 0) ahead.Add(a);
        if (depthA <= 0) behind.Add(a);
        if ((depthA > 0 && depthB < 0) || (depthA < 0 && depthB > 0)) {
            // Always from the side ahead, so that two triangles, and the two parts, meet at the very same point.
            const Vertex cut =
                depthA > 0 ? Between(a, b, depthA / (depthA - depthB)) : Between(b, a, depthB / (depthB - depthA));
            ahead.Add(cut);
            behind.Add(cut);
        }
    }
    return parts;
}

/// Keeps the part in which `depth` is not negative.
template <class Depth>
Polygon Cut(const Polygon& polygon, Depth depth) {
    return Split(polygon, depth).first;
}

void AddFan(const Polygon& polygon, std::vector<Vertex>& result) {
    for (std::size_t i = 2; i < polygon.count; ++i) {
        result.insert(result.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
}

/// Where the fade begins and ends: a line across one axis.
struct FadeLine {
    int axis;
    float at;
};

/// Cuts a polygon at each line in turn, so that the share shown changes evenly across every piece, and fades the
/// corners. A colour multiplied by its opacity is faded by multiplying all of it.
void AddFaded(const Polygon& polygon, std::span<const FadeLine> lines, const Box& box, float fade,
              std::vector<Vertex>& result) {
    if (polygon.count < 3) return;
    if (lines.empty()) {
        Polygon faded = polygon;
        for (std::size_t i = 0; i < faded.count; ++i) {
            Vertex& corner = faded.corners[i];
            const Vec2 p = corner.position;
            const float inside = std::min({p.x - box.min.x, box.max.x - p.x, p.y - box.min.y, box.max.y - p.y});
            corner.color = corner.color * Clamp01(inside / fade);
        }
        AddFan(faded, result);
        return;
    }
    const FadeLine line = lines.front();
    const auto [ahead, behind] =
        Split(polygon, [&](const Vertex& corner) { return corner.position[line.axis] - line.at; });
    AddFaded(ahead, lines.subspan(1), box, fade, result);
    AddFaded(behind, lines.subspan(1), box, fade, result);
}

Polygon Clipped(std::span<const Vertex, 3> triangle, Vec2 Vertex::* coordinate, const Box& box) {
    Polygon polygon;
    for (const Vertex& corner : triangle) polygon.Add(corner);
    for (const int axis : {0, 1}) {
        polygon = Cut(polygon, [&](const Vertex& corner) { return (corner.*coordinate)[axis] - box.min[axis]; });
        polygon = Cut(polygon, [&](const Vertex& corner) { return box.max[axis] - (corner.*coordinate)[axis]; });
    }
    return polygon;
}

}  // namespace

void ClipTriangle(std::span<const Vertex, 3> triangle, Vec2 Vertex::* coordinate, const Box& box,
                  std::vector<Vertex>& result) {
    if (std::ranges::all_of(triangle, [&](auto& corner) { return box.Contains(corner.*coordinate); })) {
        result.insert(result.end(), triangle.begin(), triangle.end());
        return;
    }
    AddFan(Clipped(triangle, coordinate, box), result);
}

void ClipAndFadeTriangle(std::span<const Vertex, 3> triangle, const Box& box, float fade, std::vector<Vertex>& result) {
    // Within this, everything shows in full. In a box too small for two fades, nothing does.
    const Vec2 centre = box.Centre();
    const Box solid{{std::min(box.min.x + fade, centre.x), std::min(box.min.y + fade, centre.y)},
                    {std::max(box.max.x - fade, centre.x), std::max(box.max.y - fade, centre.y)}};
    if (std::ranges::all_of(triangle, [&](auto& corner) { return solid.Contains(corner.position); })) {
        result.insert(result.end(), triangle.begin(), triangle.end());
        return;
    }
    const std::array<FadeLine, 4> lines{{{0, solid.min.x}, {0, solid.max.x}, {1, solid.min.y}, {1, solid.max.y}}};
    AddFaded(Clipped(triangle, &Vertex::position, box), lines, box, fade, result);
}

Box BoundsOf(std::span<const Vertex> vertices, Vec2 Vertex::* coordinate) {
    if (vertices.empty()) return {};
    Box bounds{vertices[0].*coordinate, vertices[0].*coordinate};
    for (const Vertex& vertex : vertices) {
        const Vec2 point = vertex.*coordinate;
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

Box Intersection(const Box& a, const Box& b) {
    const auto inside = [&](Vec2 point) {
        return Vec2(std::min(std::max(point.x, a.min.x), a.max.x), std::min(std::max(point.y, a.min.y), a.max.y));
    };
    return {inside(b.min), inside(b.max)};
}
