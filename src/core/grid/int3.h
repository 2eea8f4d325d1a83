/*
 * Provides a cell with three whole coordinates, wrapping arithmetic, a bounds test and a hash. It
 * leans on the int2 header for the wrapping, for two of the three axes in the bounds test and for
 * the first stage of the hash, so changes there carry over.
 */
#pragma once

#include "core/grid/int2.h"

namespace Velmora::GameCore {

/// The three-component counterpart of `int2`.
struct int3 {
    int x = 0;
    int y = 0;
    int z = 0;

    static const int3 zero, right, up, left, down, forward, back, one;

    static int3 Parse(std::string_view text);
    std::string ToString() const;

    // All six bounds are inclusive; a minimum above its maximum matches nothing.
    constexpr bool IsItHit(int min_x, int min_y, int min_z, int max_x, int max_y, int max_z) const {
        return int2{x, y}.IsItHit(min_x, min_y, max_x, max_y) && z >= min_z && z <= max_z;
    }
    Vec3 ToVec3() const { return {x, y, z}; }

    friend constexpr bool operator==(int3, int3) = default;
    friend constexpr int3 operator+(int3 a, int3 b) {
        return {Wrap32(0LL + a.x + b.x), Wrap32(0LL + a.y + b.y), Wrap32(0LL + a.z + b.z)};
    }
    friend constexpr int3 operator*(int3 a, int k) {
        return {Wrap32(1LL * a.x * k), Wrap32(1LL * a.y * k), Wrap32(1LL * a.z * k)};
    }
    friend constexpr int3 operator*(int k, int3 a) { return a * k; }
    // Even the lowest int works: its negation wraps to itself, and the sum wraps to what a direct
    // subtraction would give.
    friend constexpr int3 operator-(int3 a, int3 b) { return a + b * -1; }
};

inline constexpr int3 int3::zero{0, 0, 0};
inline constexpr int3 int3::right{1, 0, 0};
inline constexpr int3 int3::up{0, 1, 0};
inline constexpr int3 int3::left{-1, 0, 0};
inline constexpr int3 int3::down{0, -1, 0};
inline constexpr int3 int3::forward{0, 0, 1};
inline constexpr int3 int3::back{0, 0, -1};
inline constexpr int3 int3::one{1, 1, 1};

}  // namespace Velmora::GameCore

template <>
struct std::hash<Velmora::GameCore::int3> {
    std::size_t operator()(Velmora::GameCore::int3 cell) const noexcept {
        const std::size_t xy = std::hash<Velmora::GameCore::int2>{}({cell.x, cell.y});
        // Adding shifted copies of xy keeps z and the pair from simply cancelling out when their
        // hashes are equal, as a plain xor would.
        return xy ^ (std::hash<int>{}(cell.z) + 0x9e3779b9 + (xy << 6) + (xy >> 2));
    }
};

using Velmora::GameCore::int3;
