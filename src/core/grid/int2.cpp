/*
 * Converts a cell to and from text and lays it into a plane of 3D space.
 */
#include "core/grid/int2.h"

#include <fmt/format.h>

#include "core/utils/tuple_text.h"

namespace Velmora::GameCore {

int2 int2::Parse(std::string_view text) {
    const auto numbers = TupleSyntax{.typeName = "int2", .allowMinus = true, .allowBlanks = true}.ReadInts(text);
    return {numbers[0], numbers[1]};
}

std::string int2::ToString() const {
    return fmt::format("({}, {})", x, y);
}

Vec3 int2::ToVector(Asix2 plane, bool inverse) const {
    // The swap comes before the plane is applied: (2, 5) inverted in XZ gives (5, 0, 2).
    const Vec2 v = (inverse ? XtoY() : *this).ToVec2();
    switch (plane) {
        case Asix2::XY:
            return {v.x, v.y, 0};
        case Asix2::XZ:
            return {v.x, 0, v.y};
        case Asix2::YZ:
            // Here x lands on the third axis: (2, 5) becomes (0, 5, 2).
            return {0, v.y, v.x};
    }
    return Vec3(0);
}

}  // namespace Velmora::GameCore
