/*
 * Converts a three-component cell to and from text.
 */
#include "core/grid/int3.h"

#include <fmt/format.h>

#include "core/utils/tuple_text.h"

namespace Velmora::GameCore {

int3 int3::Parse(std::string_view text) {
    // The size must match the three numbers read below; int2 relies on the default instead.
    constexpr TupleSyntax syntax{.typeName = "int3", .size = 3, .allowMinus = true, .allowBlanks = true};
    const auto numbers = syntax.ReadInts(text);
    return {numbers[0], numbers[1], numbers[2]};
}

std::string int3::ToString() const {
    return fmt::format("({}, {}, {})", x, y, z);
}

}  // namespace Velmora::GameCore
