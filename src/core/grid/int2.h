#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Velmora::GameCore {

/// The plane of a 3D vector that holds a 2D one.
enum class Asix2 { XY, XZ, YZ };

/// Coordinates may come from a level file, so their arithmetic wraps where it would overflow.
constexpr int Wrap32(long long value) {
    return static_cast<int>(value);
}

/// A cell of the board, or a step between cells: x is the column, y the row, growing upward.
struct int2 {
    int x = 0;
    int y = 0;

    static const int2 zero, right, up, left, down, one;

    /// Reads the first "(x, y)" anywhere in the text; throws when there is none or a number is too large.
    static int2 Parse(std::string_view text);
    std::string ToString() const;

    /// All four bounds are inclusive.
    constexpr bool IsItHit(int min_x, int min_y, int max_x, int max_y) const {
        return x >= min_x && x <= max_x && y >= min_y && y <= max_y;
    }
    int FourSideDistanceTo(int2 other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
    int EightSideDistanceTo(int2 other) const { return std::max(std::abs(x - other.x), std::abs(y - other.y)); }
    constexpr int2 XtoY() const { return {y, x}; }

    Vec2 ToVec2() const { return {x, y}; }
    Vec3 ToVector(Asix2 plane = Asix2::XY, bool inverse = false) const;

    friend constexpr bool operator==(int2, int2) = default;
    friend constexpr int2 operator+(int2 a, int2 b) { return {Wrap32(0LL + a.x + b.x), Wrap32(0LL + a.y + b.y)}; }
    friend constexpr int2 operator-(int2 a, int2 b) { return {Wrap32(0LL + a.x - b.x), Wrap32(0LL + a.y - b.y)}; }
    friend constexpr int2 operator*(int2 a, int k) { return {Wrap32(1LL * a.x * k), Wrap32(1LL * a.y * k)}; }
    friend constexpr int2 operator*(int k, int2 a) { return a * k; }
    constexpr int2& operator+=(int2 step) { return *this = *this + step; }
    constexpr int2& operator-=(int2 step) { return *this = *this - step; }
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::one{1, 1};

}  // namespace Velmora::GameCore

/// Equal cells hash alike, so that a cell can key a hashed container.
template <>
struct std::hash<Velmora::GameCore::int2> {
    std::size_t operator()(Velmora::GameCore::int2 cell) const noexcept {
        return std::hash<uint64_t>{}(uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y));
    }
};

using Velmora::GameCore::Asix2;
using Velmora::GameCore::int2;
