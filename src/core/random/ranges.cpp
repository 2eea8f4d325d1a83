/*
 * Reads, prints and interpolates ranges, leaving the bounds in the order given.
 */
#include "core/random/ranges.h"

#include <fmt/format.h>

#include "core/utils/tuple_text.h"
#include "engine/base/math.h"

namespace Velmora::GameCore {

IntRange IntRange::Parse(std::string_view text) {
    const auto bounds = TupleSyntax{"IntRange"}.ReadInts(text);
    return {bounds[0], bounds[1]};
}

std::string IntRange::ToString() const {
    // No blank follows the comma, because Parse accepts none.
    return fmt::format("({},{})", min, max);
}

int IntRange::Lerp(float t) const {
    // The leading :: is needed, as the member hides the free function. Bounds 2 and 3 at 0.5 give
    // 2.5, which rounds to 2.
    return RoundToInt(::Lerp(static_cast<float>(min), static_cast<float>(max), t));
}

FloatRange FloatRange::Parse(std::string_view text) {
    const auto bounds = TupleSyntax{"FloatRange"}.ReadFloats(text);
    return {bounds[0], bounds[1]};
}

std::string FloatRange::ToString() const {
    return fmt::format("({:.7G},{:.7G})", min, max);
}

float FloatRange::Lerp(float t) const {
    return ::Lerp(min, max, t);
}

}  // namespace Velmora::GameCore
