#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/picture.h"

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};  ///< 0..1 across the picture, from its bottom left corner.
    Color color;
};

inline constexpr Box wholePicture{{0, 0}, {1, 1}};

/// The triangles of one drawable, in its own coordinates. Either winding shows.
class Geometry {
public:
    /// Vertices, from `first` up to the next run, that share a picture. Without one they are plain colour.
    struct Run {
        Picture picture;
        std::size_t first = 0;
    };

    /// Sets the picture of the shapes that are added next.
    void Use(const Picture& picture);

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);  ///< In order round the edge.
    void AddBox(const Box& box, Color color, const Box& uv = wholePicture);

    /// Nine boxes; the picture's border keeps its size, `pixelSize` units to a pixel, for as long as it fits.
    void AddSliced(const Box& box, Color color, float pixelSize);

    /// The picture repeated from the bottom left corner, `pixelSize` units to a pixel.
    void AddTiled(const Box& box, Color color, float pixelSize);

    /// The picture stretched over `box`, but for the part inside `hole`.
    void AddHoled(const Box& box, Color color, const Box& hole);

    /// A triangle whose `uv` may leave 0..1, where the picture repeats.
    void AddRepeating(const Vertex& a, const Vertex& b, const Vertex& c);

    /// Appends a copy of another geometry's triangles.
    void Add(const Geometry& other);

    std::span<const Vertex> VerticesOf(std::size_t run) const;
    Box Bounds() const;
    void Clear();

    std::vector<Vertex> vertices;  ///< Three to a triangle.
    std::vector<Run> runs;

    /// How many screen pixels one unit will cover; text picks its glyphs by it.
    float pixelsPerUnit = 1;
};
