/*
 * Lets cells and numeric ranges be read from data text through the field codecs.
 */
#pragma once

#include "core/grid/int2.h"
#include "core/random/ranges.h"
#include "engine/data/fields.h"

/// "3 4".
template <>
struct FieldCodec<int2> {
    // One number fills both components; none or more than two throws.
    static int2 Parse(std::string_view text);
};

/// "5 10", or one number for both bounds.
template <>
struct FieldCodec<IntRange> {
    static IntRange Parse(std::string_view text);
};

template <>
struct FieldCodec<FloatRange> {
    static FloatRange Parse(std::string_view text);
};
