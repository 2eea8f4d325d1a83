/*
 * Turns boxes, sliced frames, tiles and holed boxes into a flat list of triangles, split into runs
 * that share a picture. Use opens a run at the present end of `vertices`, and whatever is appended
 * next belongs to it. A run stores only its start, so runs must stay in the order of their
 * vertices.
 */
#include "engine/draw/geometry.h"

#include <algorithm>
#include <array>

#include "engine/draw/render/clipping.h"

namespace {

/// More repeats than this in one triangle are a mistake in the data, and would stall the game.
constexpr float mostRepeats = 4096;

using Cuts = std::array<float, 4>;

/// Where a stretch is cut by two borders; they shrink together when it is too short for them.
Cuts CutsAlong(float from, float to, float firstBorder, float lastBorder) {
    // From 0 to 30 with borders of 20 and 40, `fit` is 0.5 and the cuts are 0, 10, 10 and 30,
    // which leaves the middle empty. Without borders the division is skipped.
    const float borders = firstBorder + lastBorder;
    const float fit = borders > 0 ? std::min(1.0f, (to - from) / borders) : 0;
    return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

Box Cell(const Cuts& x, const Cuts& y, int cell) {
    // Cells count along the rows from the bottom left, so cell 5 is the right column of the middle
    // row.
    const int column = cell % 3;
    const int row = cell / 3;
    return {{x[column], y[row]}, {x[column + 1], y[row + 1]}};
}

bool IsEmpty(const Box& box) {
    return box.max.x <= box.min.x || box.max.y <= box.min.y;
}

std::array<Vertex, 4> Corners(const Box& box, Color color, const Box& uv) {
    return {{{box.min, uv.min, color},
             {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
             {box.max, uv.max, color},
             {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color}}};
}

}  // namespace

void Geometry::Use(const Picture& picture) {
    // A run that got no vertices is replaced, so calling Use twice in a row leaves no empty run
    // between.
    if (!runs.empty() && runs.back().first == vertices.size()) runs.pop_back();
    runs.push_back({picture, vertices.size()});
}

void Geometry::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Vertices before the first run would belong to none, so a run of plain colour is opened for
    // them.
    if (runs.empty()) Use({});
    vertices.insert(vertices.end(), {a, b, c});
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Geometry::AddBox(const Box& box, Color color, const Box& uv) {
    const auto [a, b, c, d] = Corners(box, color, uv);
    AddQuad(a, b, c, d);
}

void Geometry::AddSliced(const Box& box, Color color, float pixelSize) {
    if (runs.empty() || !runs.back().picture) {
        AddBox(box, color);
        return;
    }
    const Vec2 size = runs.back().picture.Size();
    const Slice border = runs.back().picture.Border();
    const Cuts x = CutsAlong(box.min.x, box.max.x, border.left * pixelSize, border.right * pixelSize);
    const Cuts y = CutsAlong(box.min.y, box.max.y, border.bottom * pixelSize, border.top * pixelSize);
    // These cuts stay put when the borders on screen shrink, so a border that does not fit is
    // squeezed rather than cropped. A left border of 20 in a picture 100 pixels wide cuts at 0.2.
    const Cuts u = CutsAlong(0, 1, border.left / size.x, border.right / size.x);
    const Cuts v = CutsAlong(0, 1, border.bottom / size.y, border.top / size.y);
    for (int cell = 0; cell < 9; ++cell) {
        if (!IsEmpty(Cell(x, y, cell))) AddBox(Cell(x, y, cell), color, Cell(u, v, cell));
    }
}

void Geometry::AddTiled(const Box& box, Color color, float pixelSize) {
    if (runs.empty() || !runs.back().picture) {
        AddBox(box, color);
        return;
    }
    // The uv counts repeats: a box 300 units wide, with a picture of 100 pixels at 1 unit each,
    // runs from 0 to 3.
    const auto [a, b, c, d] = Corners(box, color, {Vec2(0), box.Size() / (runs.back().picture.Size() * pixelSize)});
    AddRepeating(a, b, c);
    AddRepeating(a, c, d);
}

void Geometry::AddHoled(const Box& box, Color color, const Box& hole) {
    constexpr int middleCell = 4;
    const Box inner = Intersection(box, hole);
    const Cuts x{box.min.x, inner.min.x, inner.max.x, box.max.x};
    const Cuts y{box.min.y, inner.min.y, inner.max.y, box.max.y};
    for (int cell = 0; cell < 9; ++cell) {
        const Box part = Cell(x, y, cell);
        if (cell == middleCell || IsEmpty(part)) continue;
        // The uv follows the part's place in the whole box, so the picture runs on across the
        // pieces as if the hole were laid over it.
        AddBox(part, color, {(part.min - box.min) / box.Size(), (part.max - box.min) / box.Size()});
    }
}

// A picture in an atlas cannot wrap, so the triangle is cut wherever the picture begins again.
void Geometry::AddRepeating(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (runs.empty() || !runs.back().picture) {
        AddTriangle(a, b, c);
        return;
    }
    const std::array triangle{a, b, c};
    const Box span = BoundsOf(triangle, &Vertex::uv);
    const Vec2 first(std::floor(span.min.x), std::floor(span.min.y));
    // A span from 1.2 to 2.5 starts at 1 and takes 2 columns. One that lies flat on a whole number
    // would give 0, hence the minimum of 1.
    const float columns = std::max(1.0f, std::ceil(span.max.x) - first.x);
    const float rows = std::max(1.0f, std::ceil(span.max.y) - first.y);
    // The whole triangle is dropped, before anything has been added.
    if (columns * rows > mostRepeats) return;

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner = first + Vec2(column, row);
            const std::size_t start = vertices.size();
            // The cut is made in uv space, one repeat at a time, and the pieces land at the end of
            // `vertices`.
            ClipTriangle(triangle, &Vertex::uv, {corner, corner + 1.0f}, vertices);
            // Only the pieces just added are shifted, from this repeat back into 0..1.
            for (Vertex& vertex : std::span(vertices).subspan(start)) vertex.uv -= corner;
        }
    }
}

void Geometry::Add(const Geometry& other) {
    for (std::size_t run = 0; run < other.runs.size(); ++run) {
        // Each run of the other geometry opens one here, even where the picture is the same as in
        // the last.
        Use(other.runs[run].picture);
        const std::span<const Vertex> added = other.VerticesOf(run);
        vertices.insert(vertices.end(), added.begin(), added.end());
    }
}

std::span<const Vertex> Geometry::VerticesOf(std::size_t run) const {
    // The last run has no successor to end it, so it reaches to the end of the vertices.
    const std::size_t end = run + 1 < runs.size() ? runs[run + 1].first : vertices.size();
    return std::span(vertices).subspan(runs[run].first, end - runs[run].first);
}

Box Geometry::Bounds() const {
    return BoundsOf(vertices, &Vertex::position);
}

void Geometry::Clear() {
    vertices.clear();
    runs.clear();
}
