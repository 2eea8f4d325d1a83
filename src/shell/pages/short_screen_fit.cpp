/*
 * Follows the page's height on enabling and every late update, turns it into a scale, and moves
 * the bars and the element between them by the difference from the scale applied last. Disabling
 * goes back to 1 by the same path.
 */
#include "shell/pages/short_screen_fit.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/ui/rect.h"
#include "shell/pages/ui_assistant.h"

void ShortScreenFit::Fields(FieldList& fields) {
    fields("fullHeight", fullHeight)("minScale", minScale)("bars", bars)("between", between);
    fields("topRoom", topRoom)("bottomRoom", bottomRoom);
}

float ShortScreenFit::ScaleFor(float pageHeight) const {
    if (fullHeight <= 0) return 1;
    // A page of 2048 units gives about 0.75. The inner minimum keeps the lower bound from passing
    // 1, which `std::clamp` requires.
    return std::clamp(pageHeight / fullHeight, std::min(minScale, 1.0f), 1.0f);
}

void ShortScreenFit::Follow() {
    Apply(ScaleFor(Rect::Of(Owner()).Size().y));
}

void ShortScreenFit::Apply(float scale) {
    if (scale == applied) return;
    for (const auto& bar : bars) {
        if (!bar) continue;
        bar->SetLocalScale(scale);
        // The position already holds the old scale, hence the ratio.
        bar->SetLocalPosition(bar->LocalPosition() * (scale / applied));
    }
    if (between) {
        // Only the change since the last time, so that what else moves the element (the banner's room) stays.
        const float freedAbove = (scale - applied) * -topRoom;
        const float freedBelow = (scale - applied) * -bottomRoom;
        Rect& rect = Rect::Of(*between);
        rect.SetSize(rect.Size() + Vec2(0, freedAbove + freedBelow));
        Vec2 position = between->LocalPosition();
        // From 1 to 0.75, 180 units come free above and 120 below; with a centred pivot the
        // element moves up by 90 - 60 = 30.
        position.y += freedAbove * rect.Pivot().y - freedBelow * (1 - rect.Pivot().y);
        between->SetLocalPosition(position);
    }
    applied = scale;
    UIAssistant::onScreenResize->Invoke();
}
