/*
 * Gives an object a random turn and size once, as it is created.
 */
#include "core/animators/random_transform.h"

#include "core/field_codecs.h"
#include "engine/base/random.h"

namespace {

// `withoutWidth` is the value that changes nothing: 0 for the added turn, the present size for a
// set one, 1 for the factor.
float Draw(FloatRange range, float withoutWidth) {
    return range.interval() == 0 ? withoutWidth : Random::Range(range.min, range.max);
}

}  // namespace

void RandomTransform::Fields(FieldList& fields) {
    fields("rotationZ", rotationZ)("scaleX", scaleX)("scaleY", scaleY)("scale", scale);
}

void RandomTransform::OnCreate() {
    Owner().SetLocalRotation(Owner().LocalRotation() + Draw(rotationZ, 0));
    Vec2 size = Owner().LocalScale();
    size.x = Draw(scaleX, size.x);
    size.y = Draw(scaleY, size.y);
    // One draw serves both axes, so this step keeps the proportions.
    Owner().SetLocalScale(size * Draw(scale, 1));
}
