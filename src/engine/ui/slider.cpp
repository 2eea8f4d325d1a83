/*
 * Turns presses and drags on a track into a slider's number or a scroll bar's position. The slider
 * keeps its own value and shows it itself. The scroll bar only reports through `onMoved`; its
 * handle moves when the listener answers with `Show`, which raises no event, so the two don't
 * loop.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/ui_fields.h"

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("value", value)("minValue", minValue)("maxValue", maxValue)("fill", fill)("handle", handle);
}

void Slider::SetValue(float wanted) {
    // A reversed range yields `minValue`, where `std::clamp` would be undefined.
    const float next = std::max(minValue, std::min(wanted, maxValue));
    if (std::exchange(value, next) == next) return;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Box track = Rect::Of(Owner()).LocalBox();
    const float x = Owner().World().LocalPoint(event.world).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, x)));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fill = share;
    if (handle) handle->SetAnchors(Anchors::At({share, 0.5f}));
}

void ScrollBar::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("handle", handle)("minHandleLength", minHandleLength);
}

void ScrollBar::Show(float position, float visibleShare) {
    const float track = std::max(Rect::Of(Owner()).Size().y, 1.0f);
    // On a track of 800 with a least length of 160, a share of 0.1 grows to 0.2; position 0.5 then
    // puts the top at 0.4.
    handleLength = Clamp01(std::max(visibleShare, minHandleLength / track));
    handleTop = Clamp01(position) * (1 - handleLength);
    if (handle) handle->SetAnchors({{0, 1 - handleTop - handleLength}, {1, 1 - handleTop}});
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    grip = DepthOf(event) - handleTop;
    // A press on the handle keeps hold of that spot; elsewhere the handle's middle comes to the
    // pointer.
    if (grip >= 0 && grip <= handleLength) return;
    grip = handleLength / 2;
    OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) onMoved(InverseLerp(0, 1 - handleLength, DepthOf(event) - grip));
}

float ScrollBar::DepthOf(const PointerEvent& event) const {
    const Box track = Rect::Of(Owner()).LocalBox();
    return InverseLerp(track.max.y, track.min.y, Owner().World().LocalPoint(event.world).y);
}
