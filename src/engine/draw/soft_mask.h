#pragma once

#include <vector>

#include "engine/draw/drawable.h"

/// Shows what is drawn on some layers of this object and all below it only within a box, and lets it fade out over
/// the last stretch before the box's edges. What is drawn on other layers passes untouched, so that a board can keep
/// its cells within a window while the effects that leave it fly on.
class SoftMask final : public Visual {
public:
    void Fields(FieldList& fields) override;
    void Enclose(DrawScope& scope) const override;

    Box box;                           ///< In the object's own coordinates, which are upright.
    float fade = 0;                    ///< In the same units.
    std::vector<SortingLayer> layers;  ///< None: all of them.
};
