/*
 * Moves vectors between a plane and space, turns them and measures their angle.
 */
#include "core/utils/vectors.h"

namespace Velmora::GameCore::Utils {

Vec2 To2D(Vec3 vector, Asix2 plane, bool inverse) {
    const Vec2 flat = plane == Asix2::XY   ? Vec2(vector.x, vector.y)
                      : plane == Asix2::XZ ? Vec2(vector.x, vector.z)
                      : plane == Asix2::YZ ? Vec2(vector.y, vector.z)
                                           : Vec2(0);
    return inverse ? Vec2(flat.y, flat.x) : flat;
}

Vec3 To3D(Vec2 vector, float z, Asix2 plane, bool inverse) {
    // Undoes the exchange that To2D makes last: (1, 2, 3) on XZ with `inverse` gives (3, 1), and
    // To3D with z = 2 makes (1, 2, 3) of it again.
    if (inverse) std::swap(vector.x, vector.y);
    return plane == Asix2::XY   ? Vec3(vector.x, vector.y, z)
           : plane == Asix2::XZ ? Vec3(vector.x, z, vector.y)
           : plane == Asix2::YZ ? Vec3(z, vector.x, vector.y)
                                : Vec3(0);
}

Vec2 Rotate(Vec2 vector, float degrees) {
    const Vec2 turn = Direction(degrees);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

float Angle(Vec2 vector) {
    constexpr float shortest = 1e-15f;
    if (Length(vector) < shortest) return 0;
    // The absolute y gives 0..180, and the lower half is mirrored afterwards: (0, -1) measures 90
    // here and becomes 270.
    const float unsignedAngle = Degrees(std::atan2(std::abs(vector.y), vector.x));
    return vector.y < 0 ? 360 - unsignedAngle : unsignedAngle;
}

}  // namespace Velmora::GameCore::Utils
