#pragma once

#include <compare>
#include <string_view>

template <class T>
struct FieldCodec;

/// From the back to the front. The world and the UI share them.
enum class SortingLayer { Background, Default, Slots, Chips, Blocks, Effects, UI, Popup, Top };

constexpr std::string_view EnumNames(SortingLayer) {
    return "Background Default Slots Chips Blocks Effects UI Popup Top";
}

/// A place in the drawing order. Equals are drawn in the order of the scene tree.
struct SortingLayerAndOrder {
    SortingLayer layerID = SortingLayer::Default;
    int order = 0;

    friend auto operator<=>(const SortingLayerAndOrder&, const SortingLayerAndOrder&) = default;
};

/// "Chips 3", or the layer alone for order 0.
template <>
struct FieldCodec<SortingLayerAndOrder> {
    static SortingLayerAndOrder Parse(std::string_view text);
};
