#pragma once

#include <compare>

/// From the back to the front. The world and the UI share them.
enum class SortingLayer { Background, Default, Slots, Chips, Blocks, Effects, UI, Popup, Top };

/// A place in the drawing order. Equals are drawn in the order of the scene tree.
struct SortingLayerAndOrder {
    SortingLayer layerID = SortingLayer::Default;
    int order = 0;

    friend auto operator<=>(const SortingLayerAndOrder&, const SortingLayerAndOrder&) = default;
};
