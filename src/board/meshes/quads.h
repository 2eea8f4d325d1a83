#pragma once

#include <array>

#include "core/grid/int2.h"
#include "engine/data/fields.h"
#include "engine/draw/mesh.h"

/// "x y width height".
template <>
struct FieldCodec<Box> {
    static Box Parse(std::string_view text);
};

/// Bottom left, bottom right, top left, top right.
inline constexpr std::array<int2, 4> quadCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

inline Vec2 CornerOf(const Box& box, int2 corner) {
    return {(corner.x != 0) ? box.max.x : box.min.x, (corner.y != 0) ? box.max.y : box.min.y};
}

inline void AddQuadTriangles(Mesh& mesh, int bl, int br, int tl, int tr) {
    mesh.triangles.insert(mesh.triangles.end(), {br, bl, tl, tl, tr, br});
}
