#pragma once

#include "engine/base/math.h"
#include "engine/draw/picture.h"
#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

class DrawScope;
class Drawable;
class Geometry;

/// A component that has a say in the picture on screen. It counts only while it is enabled and active.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }
    virtual Drawable* AsDrawable() { return nullptr; }

    /// Changes how this object and all below it are drawn: groups, canvases, masks.
    virtual void Enclose(DrawScope&) const {}

    /// Reworks the triangles of the drawables on this object: gradients, outlines.
    virtual void Rewrite(Geometry&) const {}
};

/// Calls `visit` with each enabled visual of an object.
template <class Visit>
void ForEachVisual(const SceneObject& object, Visit visit) {
    for (const Pin<Component>& component : object.ComponentList()) {
        Visual* visual = component->AsVisual();
        if (visual && visual->Enabled()) visit(*visual);
    }
}

/// Anything that shows. Clips and colour bindings reach every kind through this base.
class Drawable : public Visual {
public:
    Drawable* AsDrawable() final { return this; }
    void Fields(FieldList& fields) override;

    /// Adds its triangles, tinted with `color`. Called only in frames that are drawn, so it must not affect the game.
    virtual void Build(Geometry& geometry) const = 0;

    /// The frame in which `Build` works: the object's own, unless the drawable lives in the world.
    virtual Affine Space() const;

    /// A kind that shows no picture has none and ignores a new one.
    virtual Picture GetPicture() const { return {}; }
    virtual void SetPicture(const Picture&) {}

    Color color;
    SortingLayerAndOrder sorting;  ///< Without effect in a canvas, which draws in the order of the tree.
    bool additive = false;         ///< Adds light instead of covering.

protected:
    /// How far a repeating picture has moved by now, as a share of its size.
    static float Scrolled(float picturesPerSecond);
};

/// Draws its object and all below it as one unit, which takes this place within the group around it.
class SortingGroup final : public Visual {
public:
    void Fields(FieldList& fields) override;
    void Enclose(DrawScope& scope) const override;

    SortingLayerAndOrder sorting;
};
