/*
 * Keeps a switch's state and makes its bar and knob match it, each change of look subject to its
 * own flag.
 */
#include "shell/settings/toggle_button.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"

void ToggleButton::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields("isOn", isOn)("target", target);
    fields("changeBarColor", changeBarColor)("barOnColor", barOnColor)("barOffColor", barOffColor);
    fields("changeBarImage", changeBarImage)("barOnImage", barOnImage)("barOffImage", barOffImage);
    fields("changeTogglePosition", changeTogglePosition)("toggleOnPosition", toggleOnPosition);
    fields("toggleOffPosition", toggleOffPosition);
    fields("changeToggleImage", changeToggleImage)("toggleOnImage", toggleOnImage)("toggleOffImage", toggleOffImage);
}

// Raises no event, so a click listener may call it without being called again. It redraws even
// when the state stays the same, which OnCreate needs to show the loaded value.
void ToggleButton::SetOn(bool on) {
    isOn = on;
    Graphic& bar = TargetGraphic();
    if (changeBarColor) bar.color = on ? barOnColor : barOffColor;
    // A bar that isn't an Image can still change its colour, but has no picture to swap.
    if (auto* const image = dynamic_cast<Image*>(&bar); image && changeBarImage)
        image->picture = on ? barOnImage : barOffImage;
    if (!target) return;
    if (changeTogglePosition) target->Owner().SetLocalPosition(on ? toggleOnPosition : toggleOffPosition);
    if (const auto knob = target->GetComponent<Image>(); knob && changeToggleImage)
        knob->picture = on ? toggleOnImage : toggleOffImage;
}
