#pragma once

#include <vector>

#include "core/grid/int2.h"
#include "engine/draw/picture.h"
#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

/// Fills its object's `Mesh` with the walls between cells, and caps the ends of each run. It works in the board's own
/// space. Offsets and scales are in cells; the rectangles are shares of `material`, measured from its top left corner.
class BorderRenderer final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Rebuild(std::vector<int2> vertical, std::vector<int2> horizontal);
    void Rebuild();
    /// Shows the walls of the last level of the level list.
    void LoadLevel();
    void Clear();

    Picture material;
    SortingLayerAndOrder sorting;
    std::vector<int2> verticalBorders;    ///< Cells with a wall on their left edge.
    std::vector<int2> horizontalBorders;  ///< Cells with a wall on their bottom edge.

    Vec2 vBorderOffset{0};
    Vec2 vBorderScale{0.2f, 1};
    Vec2 hBorderOffset{0};
    Vec2 hBorderScale{1, 0.2f};
    bool corners = true;
    Vec2 cornerOffset{0};
    Vec2 cornerScale{0.2f, 0.2f};
    Box vB;  ///< The vertical piece, which is drawn upside down.
    Box hB;
    Box cR;

private:
    std::vector<int2> RunEnds() const;
};
