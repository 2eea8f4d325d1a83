/*
 * Supplies the shared fields and default space of drawables, and lets a sorting group open its own
 * group in the DrawScope.
 */
#include "engine/draw/drawable.h"

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/draw_order.h"

void Drawable::Fields(FieldList& fields) {
    fields("color", color)("layer", sorting.layerID)("order", sorting.order)("additive", additive);
}

Affine Drawable::Space() const {
    return Owner().World();
}

float Drawable::Scrolled(float picturesPerSecond) {
    // Whole pictures drop out: 0.25 a second after 10 seconds is 2.5, which leaves 0.5.
    return static_cast<float>(std::fmod(Time::Now() * picturesPerSecond, 1.0));
}

void SortingGroup::Fields(FieldList& fields) {
    fields("layer", sorting.layerID)("order", sorting.order);
}

void SortingGroup::Enclose(DrawScope& scope) const {
    scope.BeginGroup(sorting);
}
