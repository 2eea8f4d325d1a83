#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// Makes its object something that can be found under a finger.
class BoxCollider final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The object of the enabled collider at a point of the world, if any. Of several, the one whose middle is nearest.
    static Ref<SceneObject> Pick(Vec2 world);

    bool Contains(Vec2 world) const;

    Vec2 size{1};
    Vec2 offset{0};
};
