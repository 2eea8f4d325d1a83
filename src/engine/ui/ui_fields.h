#pragma once

#include "engine/data/fields.h"
#include "engine/ui/rect.h"

/// A point, "top-left" or "0.25 1"; a stretch, "fill" or "fill-top"; or both corners, "0 0.5 1 1".
template <>
struct FieldCodec<Anchors> {
    static Anchors Parse(std::string_view text);
};

/// "left top right bottom", "sideways upright", or one number for all four.
template <>
struct FieldCodec<Margins> {
    static Margins Parse(std::string_view text);
};
