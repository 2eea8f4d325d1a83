/*
 * Builds a flat ribbon mesh from a list of points. Edits to the points, the thickness or the loop
 * only raise `changed`, and OnUpdate then rebuilds once, however many edits came before. A rebuild
 * goes by type to the thread or the brick builder; both take neighbouring points from GetPoint,
 * gather vertices, coordinates and triangles, and hand them to Apply, which replaces what the mesh
 * held.
 */
#include "rules/chain/line.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/draw/mesh.h"

namespace {

constexpr float tinyLength = 1e-5f;

/// A quarter turn counter-clockwise.
Vec2 Turned(Vec2 v) {
    return {-v.y, v.x};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Degrees between two directions; 0 when either has none.
float AngleBetween(Vec2 a, Vec2 b) {
    if (SquaredLength(a) < tinyLength * tinyLength || SquaredLength(b) < tinyLength * tinyLength) return 0;
    // Rounding can bring the product of two unit vectors just past 1, where acos gives NaN; hence
    // the clamp.
    return Degrees(std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    const float v = 1 - u;
    return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

}  // namespace

void Line::Fields(FieldList& fields) {
    fields("type", type)("smooth", smooth)("smoothPower", smoothPower)("points", points)("Thickness", Thickness);
    fields("loop", _loop);
}

void Line::OnCreate() {
    SetThickness(Thickness);
}

void Line::OnUpdate() {
    if (!std::exchange(changed, false)) return;
    Refresh();
}

void Line::SetThickness(float value) {
    if (value == _thickness) return;
    _thickness = value;
    changed = true;
}

void Line::SetLoop(bool value) {
    if (value == _loop) return;
    _loop = value;
    changed = true;
}

void Line::AddPoint(Vec2 point) {
    points.push_back(point);
    changed = true;
}

void Line::ChangePoint(int index, Vec2 point) {
    if (index < 0 || index >= std::ssize(points)) return;
    // The comparison is with the stored point, so a slow drift still counts once its small steps
    // add up.
    if (SquaredLength(point - points[index]) < tinyLength * tinyLength) return;
    points[index] = point;
    changed = true;
}

void Line::Clear() {
    points.clear();
    changed = true;
}

Mesh& Line::filter() {
    if (!_filter) _filter = GetComponent<Mesh>();
    return *_filter;
}

Vec2 Line::GetPoint(int i, const std::vector<Vec2>& list) const {
    const int n = static_cast<int>(list.size());
    if (n == 0) return Vec2(0);
    if (n == 1) return list.front();
    // On an open line through (0, 0) and (1, 0), index -1 gives (-1, 0) and index 2 gives (2, 0),
    // so an end joint sees a straight run and gets a square end.
    if (i < 0) return _loop ? list.back() : list[0] * 2.0f - list[1];
    if (i < n) return list[i];
    return _loop ? list.front() : list[n - 1] * 2.0f - list[n - 2];
}

void Line::Refresh() {
    if (type == ConnectionType::Thread)
        RefreshThread();
    else
        RefreshBrick();
}

std::vector<Vec2> Line::Smoothed() const {
    if (smooth <= 1 || points.size() <= 2) return points;

    // Each inner point gets a handle across the bend, pointing on along the line.
    const int n = static_cast<int>(points.size());
    // The first and last handles stay zero, on a loop too, so only inner points are rounded.
    std::vector<Vec2> handles(n, Vec2(0));
    for (int i = 1; i < n - 1; ++i) {
        const Vec2 toPrevious = Normalized(points[i - 1] - points[i]);
        const Vec2 toNext = Normalized(points[i + 1] - points[i]);
        const Vec2 across = Normalized(toPrevious + toNext);
        // For (0, 0), (1, 0), (1, 1) `across` is about (-0.71, 0.71) and the handle (0.71, 0.71),
        // halfway between the directions of the two segments. A perpendicular can point either
        // way; the check below picks the one that leads to the next point.
        Vec2 handle{across.y, -across.x};
        if (Dot(handle, points[i + 1] - points[i]) < 0) handle = -handle;
        handles[i] = handle;
    }

    std::vector<Vec2> curve;
    for (int i = 0; i < n - 1; ++i) {
        const float reach = Distance(points[i], points[i + 1]) * smoothPower;
        // A segment adds its start and `smooth` - 1 points between; its end comes from the next
        // segment, or from the push after the loop. Three points with `smooth` 4 give 2 * 4 + 1 =
        // 9.
        curve.push_back(points[i]);
        for (int j = 1; j < smooth; ++j)
            curve.push_back(Bezier(points[i], points[i] + handles[i] * reach, points[i + 1] - handles[i + 1] * reach,
                                   points[i + 1], static_cast<float>(j) / static_cast<float>(smooth)));
    }
    curve.push_back(points.back());
    return curve;
}

void Line::RefreshThread() {
    const std::vector<Vec2> list = Smoothed();
    std::vector<Vec2> vertices;
    std::vector<Vec2> uv;
    std::vector<Triangle> triangles;
    float length = 0;
    int k = 0;
    // Joins the pair of vertices at `k` to the pair after it, then moves `k` on to that pair.
    const auto addTriangles = [&] {
        triangles.emplace_back(k, k + 1, k + 2);
        triangles.emplace_back(k + 3, k + 2, k + 1);
        k += 2;
    };

    for (int i = 0; i < std::ssize(list); ++i) {
        const Vec2 previous = GetPoint(i - 1, list);
        const Vec2 current = GetPoint(i, list);
        const Vec2 next = GetPoint(i + 1, list);
        const Vec2 a = Normalized(previous - current);
        const Vec2 b = Normalized(next - current);

        // The joint is as wide as a mitre must be for both edges to stay parallel to their segments.
        Vec2 bisector = (a + b) * 0.5f;
        // On a straight run the two directions cancel out, so the perpendicular stands in for the
        // bisector.
        if (SquaredLength(bisector) < tinyLength * tinyLength) bisector = Turned(a);
        bisector = Normalized(bisector);
        // This equals the sine of half the angle. A straight run gives 1 and half the thickness to
        // each side; a right angle gives about 0.71, so a thickness of 1 reaches 0.71 to each side
        // instead of 0.5.
        const float mitre = std::cos(Radians(90 - AngleBetween(a, b) / 2));
        // The bisector points into the bend, which changes sides as the line turns left or right.
        // The sign of the dot product keeps the offset on one side of the line, without which the
        // ribbon would cross itself between joints.
        const Vec2 offset = Normalized(bisector * Dot(Turned(a), bisector));
        const Vec2 half = mitre == 0 ? Vec2(0) : offset * (_thickness / mitre * 0.5f);

        vertices.push_back(current - half);
        vertices.push_back(current + half);
        if (i > 0) length += Distance(list[i - 1], current);
        uv.emplace_back(1, length);
        uv.emplace_back(0, length);
        if (vertices.size() > 3) addTriangles();
    }

    if (_loop && vertices.size() >= 2) {
        // The first pair is added again rather than reused, because the seam needs two coordinates
        // at one place: 0 where the thread starts and the full length where it closes.
        vertices.push_back(vertices[0]);
        vertices.push_back(vertices[1]);
        addTriangles();
        length += Distance(list.back(), list.front());
        uv.emplace_back(1, length);
        uv.emplace_back(0, length);
    }
    Apply(std::move(vertices), triangles, std::move(uv), length);
}

void Line::RefreshBrick() {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uv;
    std::vector<Triangle> triangles;
    const int n = static_cast<int>(points.size());
    const auto addQuad = [&](int i) {
        const Vec2 previous = GetPoint(i - 1, points);
        const Vec2 current = GetPoint(i, points);
        const Vec2 half = Turned(Normalized(current - previous)) * (_thickness * 0.5f);
        const int k = static_cast<int>(vertices.size());
        // Each quad has four vertices of its own, so every link shows the whole picture from 0 to
        // 1.
        vertices.insert(vertices.end(), {previous + half, previous - half, current + half, current - half});
        uv.insert(uv.end(), {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)});
        triangles.emplace_back(k, k + 1, k + 2);
        triangles.emplace_back(k + 3, k + 2, k + 1);
    };

    if (type == ConnectionType::Chain) {
        // Quad 0 runs from the last point to the first, by way of GetPoint(-1). A single point has
        // no such segment.
        if (_loop && n > 1) addQuad(0);
        for (int i = 1; i < n; ++i) addQuad(i);
    } else {
        // Bricks take the points in pairs, 0 with 1 and 2 with 3. Of five points the last is left
        // out.
        for (int i = 1; i < n; i += 2) addQuad(i);
    }
    // A length of 1 leaves the coordinates as addQuad wrote them.
    Apply(std::move(vertices), triangles, std::move(uv), 1);
}

void Line::Apply(std::vector<Vec2> vertices, const std::vector<Triangle>& triangles, std::vector<Vec2> uv,
                 float length) {
    // A line of one point has no length: its coordinates stay as they are rather than become undefined.
    if (length > 0)
        for (Vec2& coordinate : uv) coordinate.y /= length;

    Mesh& mesh = filter();
    mesh.Clear();
    mesh.vertices = std::move(vertices);
    mesh.uv = std::move(uv);
    for (const Triangle& triangle : triangles)
        mesh.triangles.insert(mesh.triangles.end(), {triangle.a, triangle.b, triangle.c});
}
