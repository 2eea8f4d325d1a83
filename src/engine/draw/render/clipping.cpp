#include "engine/draw/render/clipping.h"

#include <algorithm>
#include <array>

namespace {

struct Polygon {
    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    std::array<Vertex, 8> corners;  // each side of the box can add one to the triangle's three
    std::size_t count = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Keeps the part in which `depth` is not negative.
template <class Depth>
Polygon Cut(const Polygon& polygon, Depth depth) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % polygon.count];
        const float depthA = depth(a);
        const float depthB = depth(b);
        if (depthA >= 0) kept.Add(a);
        // Always from the inside out, so that two triangles cut their shared edge at the very same point.
        if (depthA > 0 && depthB < 0) kept.Add(Between(a, b, depthA / (depthA - depthB)));
        if (depthA < 0 && depthB > 0) kept.Add(Between(b, a, depthB / (depthB - depthA)));
    }
    return kept;
}

}  // namespace

void ClipTriangle(std::span<const Vertex, 3> triangle, Vec2 Vertex::* coordinate, const Box& box,
                  std::vector<Vertex>& result) {
    if (std::all_of(triangle.begin(), triangle.end(), [&](auto& corner) { return box.Contains(corner.*coordinate); })) {
        result.insert(result.end(), triangle.begin(), triangle.end());
        return;
    }
    Polygon polygon;
    for (const Vertex& corner : triangle) polygon.Add(corner);
    for (const int axis : {0, 1}) {
        polygon = Cut(polygon, [&](const Vertex& corner) { return (corner.*coordinate)[axis] - box.min[axis]; });
        polygon = Cut(polygon, [&](const Vertex& corner) { return box.max[axis] - (corner.*coordinate)[axis]; });
    }
    for (std::size_t i = 2; i < polygon.count; ++i) {
        result.insert(result.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
    }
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
