/*
 * Fades a drawable's colour from what it shows to a target. The static setters write to the one
 * instance in `main`, and OnUpdate works out the colour from the real time passed since.
 */
#include "rules/chain/colored_background.h"

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"

namespace {

Color Blend(Color from, Color to, float t) {
    // A chain longer than its full size passes a power above 1, which would overshoot.
    t = Clamp01(t);
    return from + (to - from) * t;
}

}  // namespace

void ColoredBackground::Fields(FieldList& fields) {
    fields("emptyColor", emptyColor)("delay", delay);
}

void ColoredBackground::OnCreate() {
    image = GetComponent<Drawable>();
    main = *this;
    currentColor = targetColor = image ? image->color : emptyColor;
}

void ColoredBackground::OnUpdate() {
    if (!image) return;
    const auto since = static_cast<float>(Time::RealElapsed() - actionTime);
    // A delay of 0 goes straight to the target, with no division.
    image->color = since <= delay && delay > 0 ? Blend(currentColor, targetColor, since / delay) : targetColor;
}

void ColoredBackground::SetTargetColor(Color color, float power) {
    if (!main || !main->image) return;
    main->currentColor = main->image->color;
    main->targetColor = Blend(main->emptyColor, color, power);
    main->actionTime = Time::RealElapsed();
}

void ColoredBackground::SetEmpty() {
    if (main) SetTargetColor(main->emptyColor, 1);
}
