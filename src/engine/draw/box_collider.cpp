/*
 * Tests points against a box fixed to an object, and picks the nearest such object under a point.
 * The test happens in the object's own space, so the box follows its transform.
 */
#include "engine/draw/box_collider.h"

#include "engine/data/fields.h"

void BoxCollider::Fields(FieldList& fields) {
    fields("size", size)("offset", offset);
}

bool BoxCollider::Contains(Vec2 world) const {
    const Affine frame = Owner().World();
    // A zero determinant, as from a scale of 0 along one axis, means the frame cannot be inverted;
    // such an object contains no point.
    return frame.Determinant() != 0 && Box::Around(offset, size).Contains(frame.LocalPoint(world));
}

Ref<SceneObject> BoxCollider::Pick(Vec2 world) {
    Ref<SceneObject> nearest;
    float nearestDistance = 0;
    for (const Ref<BoxCollider>& collider : FindObjectsOfType<BoxCollider>()) {
        if (!collider->Enabled() || !collider->Contains(world)) continue;
        const float distance = Distance(collider->Owner().World().Point(collider->offset), world);
        // At equal distances the collider found first stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = collider->Owner();
        nearestDistance = distance;
    }
    return nearest;
}
