#pragma once

#include "engine/ui/button.h"

class Image;

/// A number that is set by pressing or dragging along the element's width.
class Slider : public Control, public IDragHandler {
public:
    void Fields(FieldList& fields) override;

    float Value() const { return value; }

    /// Keeps to the range, and raises `onValueChanged` when that is a change.
    void SetValue(float wanted);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;   ///< Filled up to the value.
    Ref<Rect> handle;  ///< Anchored at the value.

protected:
    void OnCreate() override { ShowValue(); }

private:
    void ShowValue() const;

    float value = 0;
};

/// An upright track whose handle shows which part of a longer content is in view, and moves it.
class ScrollBar : public Control, public IDragHandler {
public:
    void Fields(FieldList& fields) override;

    /// `position` is 0 with the handle at the top and 1 at the bottom; `visibleShare` gives the handle its length.
    void Show(float position, float visibleShare);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onMoved;  ///< By the player, to that position.
    Ref<Rect> handle;      ///< A child of the track.
    float minHandleLength = 160;

private:
    float DepthOf(const PointerEvent& event) const;

    // Shares of the track's length, from its top.
    float handleTop = 0;
    float handleLength = 1;
    float grip = 0;  // from the handle's top
};
