#pragma once

#include <string>
#include <vector>

#include "core/grid/int2.h"

namespace Velmora::GameCore {

/// A rectangle of cells. All four edges are inclusive: at (0, 0) with size (9, 9), `right()` is 8.
struct area {
    int2 position = int2::zero;  ///< the bottom-left cell
    int2 size = int2::one;

    constexpr int left() const { return position.x; }
    constexpr int down() const { return position.y; }
    constexpr int right() const { return (position + size - int2::one).x; }
    constexpr int up() const { return (position + size - int2::one).y; }
    constexpr int width() const { return size.x; }
    constexpr int height() const { return size.y; }

    constexpr bool IsItInclude(int2 point) const { return point.IsItHit(left(), down(), right(), up()); }
    bool IsItInclude(const area& other) const;
    bool IsItIntersect(const area& other) const;

    /// Column by column from the left, each from the bottom up.
    std::vector<int2> GetPoints() const;
    std::string ToString() const;

    friend constexpr bool operator==(const area&, const area&) = default;
};

}  // namespace Velmora::GameCore

template <>
struct std::hash<Velmora::GameCore::area> {
    std::size_t operator()(const Velmora::GameCore::area& cells) const noexcept {
        return std::hash<int2>{}(cells.position) + std::hash<int2>{}(cells.size);
    }
};

using Velmora::GameCore::area;
