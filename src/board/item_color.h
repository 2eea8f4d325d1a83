#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

/// The colour of a content. Level files and saved sessions store these numbers.
enum class ItemColor {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    Orange = 5,
    Unknown = 100,  ///< Still to be chosen.
    Uncolored = 101,
    Universal = 102,  ///< Matches every physical colour.
};

constexpr std::string_view EnumNames(ItemColor) {
    return "Red Green Blue Yellow Purple Orange Unknown=100 Uncolored Universal";
}

namespace ItemColorUtils {

inline constexpr std::array physiscalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};
inline constexpr std::array allColors{ItemColor::Red,     ItemColor::Green,     ItemColor::Blue,
                                      ItemColor::Yellow,  ItemColor::Purple,    ItemColor::Orange,
                                      ItemColor::Unknown, ItemColor::Uncolored, ItemColor::Universal};

/// One of the six gem colours.
constexpr bool IsPhysicalColor(ItemColor color) {
    return color < ItemColor::Unknown;
}

constexpr bool IsUniversalColor(ItemColor color) {
    return color == ItemColor::Universal;
}

constexpr bool IsUnknown(ItemColor color) {
    return color == ItemColor::Unknown;
}

constexpr bool IsMatchableColor(ItemColor color) {
    return IsPhysicalColor(color) || IsUniversalColor(color);
}

/// Has a gem colour, or will get one.
constexpr bool IsColored(ItemColor color) {
    return IsPhysicalColor(color) || IsUnknown(color);
}

constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
    return IsMatchableColor(a) && IsMatchableColor(b) && (a == b || IsUniversalColor(a) || IsUniversalColor(b));
}

}  // namespace ItemColorUtils

namespace RealColors {

/// The tint that stands for a gem colour on screen; white for any other colour.
constexpr Color Get(ItemColor color) {
    switch (color) {
        case ItemColor::Red:
            return {0.85f, 0.11f, 0};
        case ItemColor::Green:
            return {0.59f, 0.9f, 0.09f};
        case ItemColor::Blue:
            return {0.04f, 0.41f, 0.99f};
        case ItemColor::Yellow:
            return {1, 0.84f, 0};
        case ItemColor::Purple:
            return {0.95f, 0.09f, 0.98f};
        case ItemColor::Orange:
            return {1, 0.39f, 0};
        default:
            return {};
    }
}

}  // namespace RealColors
