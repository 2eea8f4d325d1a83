#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Drawable;

/// The picture behind the board, which takes on the colour of the chain being drawn. It blends in real time, so that
/// it goes on while the game stands still.
class ColoredBackground final : public Component {
public:
    static inline Ref<ColoredBackground> main;

    void Fields(FieldList& fields) override;

    /// Blends towards `color` mixed into the empty colour by `power`, from 0 to 1, starting from the colour it shows.
    static void SetTargetColor(Color color, float power);
    static void SetEmpty();

    Color emptyColor;
    float delay = 0.3f;  ///< seconds of real time

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Drawable> image;
    Color currentColor;
    Color targetColor;
    double actionTime = 0;
};
