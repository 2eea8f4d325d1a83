/*
 * Turns field text into cells and ranges; both range codecs reuse a two-component codec and keep
 * the order of the bounds.
 */
#include "core/field_codecs.h"

int2 FieldCodec<int2>::Parse(std::string_view text) {
    const auto numbers = Split(text, ", ");
    if (numbers.empty() || numbers.size() > 2) ThrowUnexpected(text, "one or two whole numbers");
    // A single number is both front and back, so "7" gives (7, 7).
    return {ParseInt(numbers.front()), ParseInt(numbers.back())};
}

IntRange FieldCodec<IntRange>::Parse(std::string_view text) {
    const int2 bounds = FieldCodec<int2>::Parse(text);
    return {bounds.x, bounds.y};
}

FloatRange FieldCodec<FloatRange>::Parse(std::string_view text) {
    const Vec2 bounds = FieldCodec<Vec2>::Parse(text);
    return {bounds.x, bounds.y};
}
