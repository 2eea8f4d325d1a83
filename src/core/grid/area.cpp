/*
 * Compares rectangles by their inclusive edges and lists their cells.
 */
#include "core/grid/area.h"

namespace Velmora::GameCore {

bool area::IsItInclude(const area& other) const {
    return other.left() >= left() && other.right() <= right() && other.down() >= down() && other.up() <= up();
}

// Sharing a single cell is enough: columns 0..2 and 2..4 pass, as max(0, 2) <= min(2, 4).
bool area::IsItIntersect(const area& other) const {
    return std::max(left(), other.left()) <= std::min(right(), other.right()) &&
           std::max(down(), other.down()) <= std::min(up(), other.up());
}

// A size of zero or less in either direction gives an empty list.
std::vector<int2> area::GetPoints() const {
    std::vector<int2> points;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) points.push_back(position + int2{x, y});
    return points;
}

std::string area::ToString() const {
    return "position:" + position.ToString() + " size:" + size.ToString();
}

}  // namespace Velmora::GameCore
