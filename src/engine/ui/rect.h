#pragma once

#include <array>
#include <optional>

#include "engine/animation/animatable.h"
#include "engine/scene/component.h"

/// The part of its parent that an element hangs on, in shares of the parent's size from its bottom left corner.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }

    friend bool operator==(const Anchors&, const Anchors&) = default;
};

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Inset(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

/// Gives a UI element its rectangle, in canvas units. The object's local position is the way from the anchor to the
/// pivot. Every change takes effect at once, also in inactive elements, so a world position is never stale.
class Rect final : public Component, public IAnimatable {
public:
    /// The object's rectangle, added when it has none.
    static Rect& Of(SceneObject& object);

    void Fields(FieldList& fields) override;

    Vec2 Size() const { return resolvedSize; }

    /// The actual size, whatever share of it comes from stretching.
    void SetSize(Vec2 wanted);

    /// Neither given a size nor stretched.
    bool IsUnsized() const { return size == Vec2(0) && anchor.min == anchor.max; }

    Anchors GetAnchors() const { return anchor; }
    void SetAnchors(Anchors anchors);

    /// Taken off the anchored part of the parent.
    Margins Margin() const { return margin; }
    void SetMargins(const Margins& margins);

    /// In shares of the size, from the bottom left corner.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 shares);

    /// Covers the parent exactly.
    void FillParent();

    /// In the object's own frame, where the pivot is at zero.
    Box LocalBox() const { return {-pivot * resolvedSize, (Vec2(1) - pivot) * resolvedSize}; }

    /// Clockwise from the bottom left one.
    std::array<Vec2, 4> WorldCorners() const;
    Box WorldBox() const;
    Vec2 WorldCentre() const;
    Vec2 ScreenCentre() const;  ///< Pixels.

    /// For layout groups: hangs the element on the middle of that place in its parent instead of on its anchors.
    void PlaceIn(const Box& place);

    /// "width" and "height".
    float* AnimatedValue(std::string_view name) override;

    /// Applies the sizes that clips have written in this frame.
    static void RefreshAnimated();

protected:
    void OnConstruct() override { Refresh(); }
    void OnParentChanged() override;

private:
    Box AnchorBox() const;
    void Refresh();

    Anchors anchor;
    Margins margin;  // taken off the anchored part
    Vec2 size{0};    // added to it
    Vec2 pivot{0.5f};

    std::optional<Vec2> placedCentre;
    Vec2 resolvedSize{0};
    Box sharedBox;  // as the children last saw it
    bool isAnimated = false;
};
