#pragma once

#include "engine/animation/animatable.h"
#include "engine/draw/drawable.h"

/// The root of a piece of UI, which is drawn in the order of its tree at one place among the sorting layers.
///
/// An outermost canvas owns its object's position and scale: it lies over the camera's view, `width` units across.
/// One inside another is an ordinary element with a place of its own in the drawing order.
class Canvas final : public Visual {
public:
    static constexpr float width = 1536;

    void Fields(FieldList& fields) override;
    void Enclose(DrawScope& scope) const override;

    bool IsOutermost() const { return isOutermost; }
    bool HasOwnSorting() const { return isOutermost || overrideSorting; }

    /// Lays the outermost canvases over the view again when it has changed.
    static void FollowCamera();

    SortingLayerAndOrder sorting{SortingLayer::UI};
    bool overrideSorting = true;
    bool takesPointer = true;  ///< When off, presses pass through all of it but the canvases inside it.

protected:
    void OnConstruct() override;
    void OnParentChanged() override;

private:
    void Cover(const Box& view);

    bool isOutermost = false;
};

/// Fades or locks an element together with all that is below it. Opacity zero still takes presses.
class CanvasGroup final : public Visual, public IAnimatable {
public:
    void Fields(FieldList& fields) override;
    void Enclose(DrawScope& scope) const override;
    float* AnimatedValue(std::string_view name) override { return name == "opacity" ? &opacity : nullptr; }

    float opacity = 1;
    bool interactable = true;  ///< When off, its controls still stop presses but do not answer them.
    bool takesPointer = true;  ///< When off, presses pass through.
};

/// Cuts off, for the eye and for the pointer, whatever of this element and those below it leaves its upright box.
class Mask final : public Visual {
public:
    void Enclose(DrawScope& scope) const override;
    Box WorldBox() const;
};
