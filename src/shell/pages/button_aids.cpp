/*
 * Turns the back key into a button click, and hands a press on a covering element down to what
 * lies beneath. Both work from a raycast's hits: the key looks only at the front one, the mask
 * walks them from the back.
 */
#include "shell/pages/button_aids.h"

#include <ranges>

#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

void AndroidBackButton::Fields(FieldList& fields) {
    fields("unlessCovered", unlessCovered);
}

void AndroidBackButton::OnUpdate() {
    if (Input::KeyDown(Key::Back) && !(unlessCovered && IsCovered())) GetComponent<Button>()->OnPointerClick();
}

bool AndroidBackButton::IsCovered() const {
    const auto hits = Pointer::Raycast(Rect::Of(Owner()).ScreenCentre());
    // No hit at all counts as covered, so the key then does nothing.
    return hits.empty() || Pointer::PressReceiverOf(hits.front()->Owner()) != &Owner();
}

void TouchMask::OnConstruct() {
    Graphic::PointerTargetOf(Owner());
}

void TouchMask::OnPointerDown(const PointerEvent& event) {
    if (isPassing) return;  // the lowest element may be a mask too
    const auto hits = Pointer::Raycast(event.position);
    for (const auto& hit : std::ranges::reverse_view(hits)) {
        if (event.under == &hit->Owner()) continue;
        isPassing = true;
        Pointer::SendPress(hit->Owner(), event);
        isPassing = false;
        return;
    }
}
