#pragma once

#include <span>
#include <vector>

#include "engine/draw/geometry.h"

/// Appends, as triangles, the part of a triangle whose `coordinate` (its position or its uv) lies in `box`.
void ClipTriangle(std::span<const Vertex, 3> triangle, Vec2 Vertex::* coordinate, const Box& box,
                  std::vector<Vertex>& result);

/// As `ClipTriangle` by position, and what lies within `fade` of the box's edges fades out towards them.
void ClipAndFadeTriangle(std::span<const Vertex, 3> triangle, const Box& box, float fade, std::vector<Vertex>& result);

/// The smallest box around a `coordinate` of the vertices; an empty one at the origin when there are none.
Box BoundsOf(std::span<const Vertex> vertices, Vec2 Vertex::* coordinate);

/// What two boxes share. Its size is zero on an axis along which they miss each other.
Box Intersection(const Box& a, const Box& b);
