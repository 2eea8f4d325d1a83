#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/button.h"

/// A switch that shows whether it is on by the colour and picture of its bar and by where its knob sits. A click only
/// announces itself: whoever owns the switch decides and sets `On`.
class ToggleButton final : public Button {
public:
    void Fields(FieldList& fields) override;

    bool On() const { return isOn; }
    void SetOn(bool on);

    bool isOn = false;
    Ref<Rect> target;  ///< The knob.
    bool changeBarColor = true;
    Color barOnColor;
    Color barOffColor;
    bool changeBarImage = true;
    Picture barOnImage;
    Picture barOffImage;
    bool changeTogglePosition = true;
    Vec2 toggleOnPosition{0};
    Vec2 toggleOffPosition{0};
    bool changeToggleImage = false;
    Picture toggleOnImage;
    Picture toggleOffImage;

private:
    void OnCreate() override { SetOn(isOn); }
};
