#pragma once

#include <vector>

#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

class SoftMask;

/// Keeps a deep level's board within its window. Beyond the window's top and bottom, the rows show only as far as
/// the border that frames it, and then fade out within a fraction of a row. The window stays where the camera shows
/// the active area, so that the rows glide through it while the camera follows a change.
class DeepLevelWindow final : public Component {
public:
    void Fields(FieldList& fields) override;

    float border = 0.25f;  ///< cells beyond the window that show in full: the frame's and the markers' room
    float fade = 0.3f;     ///< cells over which the rows beyond fade out
    /// Those of the cells and all that stands in them. Effects and flights, which may leave the board, are not cut.
    std::vector<SortingLayer> layers{SortingLayer::Slots, SortingLayer::Chips, SortingLayer::Blocks};

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    Ref<SoftMask> mask;  // on the board's root
};
