#pragma once

#include <array>

#include "core/grid/int2.h"

namespace Velmora::GameCore {

/// The eight directions, counter-clockwise from +x. Level files store these numbers.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

constexpr std::string_view EnumNames(Side) {
    return "Null=-1 Right TopRight Top TopLeft Left BottomLeft Bottom BottomRight";
}

namespace Utils {

inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

inline constexpr float sin45 = 0.7071f;

/// Turns by eighths, counter-clockwise. `Null` counts as -1, so it turns into a real side.
constexpr Side RotateSide(Side side, int steps) {
    return allSides[(static_cast<unsigned>(side) + static_cast<unsigned>(steps)) % allSides.size()];
}

constexpr bool IsNotNull(Side side) {
    return side != Side::Null;
}

constexpr Side MirrorSide(Side side) {
    return IsNotNull(side) ? RotateSide(side, 4) : Side::Null;
}

/// The step to the neighbour on that side; zero for anything that is not one of the eight.
constexpr int2 ToInt2(Side side) {
    constexpr std::array<int2, 8> steps{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    const auto index = static_cast<unsigned>(side);
    return index < steps.size() ? steps[index] : int2::zero;
}

constexpr int X(Side side) {
    return ToInt2(side).x;
}

constexpr int Y(Side side) {
    return ToInt2(side).y;
}

constexpr bool IsStraight(Side side) {
    return (X(side) == 0) != (Y(side) == 0);
}

constexpr float Cos(Side side) {
    return static_cast<float>(X(side)) * (IsStraight(side) ? 1 : sin45);
}

constexpr float Sin(Side side) {
    return static_cast<float>(Y(side)) * (IsStraight(side) ? 1 : sin45);
}

constexpr Side Horizontal(Side side) {
    return X(side) > 0 ? Side::Right : X(side) < 0 ? Side::Left : Side::Null;
}

constexpr Side Vertical(Side side) {
    return Y(side) > 0 ? Side::Top : Y(side) < 0 ? Side::Bottom : Side::Null;
}

/// In degrees; 0 for `Null`.
constexpr float ToAngle(Side side) {
    return IsNotNull(side) ? static_cast<float>(side) * 45 : 0;
}

}  // namespace Utils

constexpr int2 operator+(int2 cell, Side side) {
    return cell + Utils::ToInt2(side);
}

constexpr int2 operator-(int2 cell, Side side) {
    return cell - Utils::ToInt2(side);
}

}  // namespace Velmora::GameCore

namespace Utils = Velmora::GameCore::Utils;
using Velmora::GameCore::Side;
