#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/draw/device/bitmap.h"

/// The part of a picture that can show at all: an octagon round every pixel that is not blank, less an octagon in the
/// middle that holds none, as a ring's picture has. Soft glows and rings are mostly blank, and with software OpenGL
/// every pixel of a triangle costs the same, whatever it adds.
struct VisibleShape {
    /// Leaves the shape empty where cutting would save less than `leastSaving` of the rectangle.
    static VisibleShape Of(const Bitmap& bitmap, float leastSaving = 0.1f);

    /// In uv (0..1 across the picture, from its bottom left corner), three to a triangle. Bilinear filtering of the
    /// picture gives nothing but blank pixels outside them. Empty when the whole rectangle is to be drawn.
    std::vector<Vec2> triangles;

    /// Its area, as a share of the rectangle's.
    float share = 1;
};
