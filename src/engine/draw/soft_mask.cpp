/*
 * Turns the mask's box and fade into world units and passes them, with the set of layers to cut,
 * to the draw scope.
 */
#include "engine/draw/soft_mask.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/draw/draw_order.h"

void SoftMask::Fields(FieldList& fields) {
    fields("fade", fade)("layers", layers);
}

void SoftMask::Enclose(DrawScope& scope) const {
    const Affine space = Owner().World();
    const Vec2 a = space.Point(box.min);
    const Vec2 b = space.Point(box.max);
    SortingLayers cut;
    for (const SortingLayer layer : layers) cut.Add(layer);
    if (layers.empty()) cut = SortingLayers::All();
    // A negative scale swaps the corners, so min and max put them back in order.
    const Box world{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    scope.ClipLayersTo(world, fade * Length(space.y), cut);
}
