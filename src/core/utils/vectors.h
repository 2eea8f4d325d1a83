#pragma once

#include "core/grid/int2.h"
#include "engine/base/math.h"

namespace Velmora::GameCore::Utils {

/// `inverse` exchanges the two components.
Vec2 To2D(Vec3 vector, Asix2 plane = Asix2::XY, bool inverse = false);
Vec3 To3D(Vec2 vector, float z = 0, Asix2 plane = Asix2::XY, bool inverse = false);

inline Vec3 Scale(Vec3 vector, float x = 1, float y = 1, float z = 1) {
    return vector * Vec3(x, y, z);
}

/// Counter-clockwise.
Vec2 Rotate(Vec2 vector, float degrees);

/// From +x, 0..360 counter-clockwise; 0 for a vector without length.
float Angle(Vec2 vector);

inline bool DistanceIsMoreThen(Vec2 vector, float max) {
    return max < 0 || SquaredLength(vector) > max * max;
}

/// Also true at exactly `max`.
inline bool DistanceIsLessThen(Vec2 vector, float max) {
    return !DistanceIsMoreThen(vector, max);
}

}  // namespace Velmora::GameCore::Utils

namespace Utils = Velmora::GameCore::Utils;
