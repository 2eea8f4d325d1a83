#pragma once

#include <compare>
#include <initializer_list>
#include <string_view>

template <class T>
struct FieldCodec;

/// From the back to the front. The world and the UI share them.
enum class SortingLayer { Background, Default, Slots, Chips, Blocks, Effects, UI, Popup, Top };

constexpr std::string_view EnumNames(SortingLayer) {
    return "Background Default Slots Chips Blocks Effects UI Popup Top";
}

/// Some of the layers, such as those that a mask cuts.
class SortingLayers {
public:
    constexpr SortingLayers() = default;
    constexpr SortingLayers(std::initializer_list<SortingLayer> layers) {
        for (const SortingLayer layer : layers) bits |= Bit(layer);
    }

    static constexpr SortingLayers All() { return SortingLayers(~0u); }

    constexpr bool Has(SortingLayer layer) const { return (bits & Bit(layer)) != 0; }
    constexpr void Add(SortingLayer layer) { bits |= Bit(layer); }
    /// Those in either.
    constexpr SortingLayers With(SortingLayers other) const { return SortingLayers(bits | other.bits); }

private:
    constexpr explicit SortingLayers(unsigned bits) : bits(bits) {}
    static constexpr unsigned Bit(SortingLayer layer) { return 1u << static_cast<unsigned>(layer); }

    unsigned bits = 0;
};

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
