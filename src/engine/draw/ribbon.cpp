/*
 * Turns a path into a textured band of triangles. BuildAlong makes the geometry for both kinds:
 * Polyline hands it its own points, Trail the marks left behind by its moving owner. Width and
 * opacity change with distance travelled, so unevenly spaced points don't distort the taper.
 */
#include "engine/draw/ribbon.h"

#include <algorithm>
#include <ranges>

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/geometry.h"

namespace {

/// A sharp bend is at most this many times as wide as the band.
constexpr float widestJoint = 2;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// From a point of the path to the band's left edge, for a half width of 1.
Vec2 Mitre(std::span<const Vec2> path, std::size_t i) {
    const Vec2 in = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec2(0);
    const Vec2 out = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec2(0);
    // At either end of the path one of the two is zero, which leaves the direction of the only
    // segment there.
    if (in == Vec2(0) || out == Vec2(0)) return LeftOf(in + out);
    const Vec2 onward = (in + out) * 0.5f;
    // The mean of two unit directions shortens as the bend sharpens; dividing by its length keeps
    // the band's width through the joint. A right angle gives 0.71 and so a mitre of 1.41, and the
    // floor of 1/2 stops it at 2.
    return LeftOf(Normalized(onward)) / std::max(Length(onward), 1 / widestJoint);
}

float LengthOf(std::span<const Vec2> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

void Ribbon::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("picture", picture)("width", width)("endWidth", endWidth)("endOpacity", endOpacity);
    fields("textureScale", textureScale)("textureOffset", textureOffset)("tileLength", tileLength)("scroll", scroll);
}

void Ribbon::BuildAlong(std::span<const Vec2> path, float widthScale, Geometry& geometry) const {
    const float length = LengthOf(path);
    // Fewer than two points, or all in one spot; the division by the length below needs more than
    // zero.
    if (length <= 0) return;
    const Vec2 offset = textureOffset - Vec2(Scrolled(scroll), 0);

    geometry.Use(picture);
    float travelled = 0;
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += Distance(path[i - 1], path[i]);
        const float along = travelled / length;
        // The end width is a factor: with a width of 10 and an end of 0, halfway along reaches 2.5
        // to either side.
        const Vec2 toLeft = Mitre(path, i) * (width * widthScale * Lerp(1.0f, endWidth, along) / 2);
        const Color tint = color.WithAlpha(color.a * Lerp(1.0f, endOpacity, along));
        const float u = tileLength > 0 ? travelled / tileLength : along;
        const Vertex left{path[i] + toLeft, Vec2(u, 1) * textureScale + offset, tint};
        const Vertex right{path[i] - toLeft, Vec2(u, 0) * textureScale + offset, tint};
        if (i > 0) {
            geometry.AddRepeating(lastLeft, lastRight, right);
            geometry.AddRepeating(lastLeft, right, left);
        }
        lastLeft = left;
        lastRight = right;
    }
}

void Polyline::Fields(FieldList& fields) {
    Ribbon::Fields(fields);
    fields("points", points)("worldSpace", worldSpace);
}

void Polyline::Build(Geometry& geometry) const {
    BuildAlong(points, 1, geometry);
}

Affine Polyline::Space() const {
    return worldSpace ? Affine{} : Owner().World();
}

Trail::Trail() {
    endWidth = 0;
    endOpacity = 0;
}

void Trail::Fields(FieldList& fields) {
    Ribbon::Fields(fields);
    fields("time", time)("emitting", emitting);
}

void Trail::OnLateUpdate() {
    for (Mark& mark : marks) mark.age += Time::Delta();
    std::erase_if(marks, [&](const Mark& mark) { return mark.age > time; });
    const Vec2 position = Owner().Position();
    // While the owner rests no marks are added, so its trail ages away.
    if (emitting && (marks.empty() || !Near(marks.back().position, position))) marks.push_back({position, 0});
}

void Trail::Build(Geometry& geometry) const {
    std::vector<Vec2> path;
    // Newest first, so that the narrowing and fading fall on the oldest end.
    for (auto mark : std::ranges::reverse_view(marks)) path.push_back(mark.position);
    BuildAlong(path, Length(Owner().World().x), geometry);
}
