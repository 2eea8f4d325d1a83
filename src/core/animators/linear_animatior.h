#pragma once

#include "engine/scene/component.h"

class Drawable;

/// Endless sine motion about the pose that its object has on the first frame. Frequencies are radians a second.
class LinearAnimatior final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Takes the present pose as the one to swing about.
    void Recalculate();

    bool localTime = false;  ///< counts from its own start, and not in step with all the others
    bool realTime = true;    ///< goes on while the game stands still
    double time = 0;

    bool rotZ = false;
    float rotZampl = 0, rotZfreq = 0, rotZoffset = 0;
    float rotZphase = 0;     ///< seconds
    float rotZvelocity = 0;  ///< degrees a second of steady turning

    bool sizeX = false;
    float sizeXampl = 0, sizeXfreq = 0, sizeXoffset = 1;
    bool sizeY = false;
    float sizeYampl = 0, sizeYfreq = 0, sizeYoffset = 1;

    /// These two phases are radians, and the velocities have no effect.
    bool posX = false;
    float posXampl = 0, posXfreq = 0, posXphase = 0, posXoffset = 1, posXvelocity = 0;
    bool posY = false;
    float posYampl = 0, posYfreq = 0, posYphase = 0, posYoffset = 1, posYvelocity = 0;

    bool alpha = false;
    float alphaAmpl = 0, alphaFreq = 0, alphaOffset = 0;
    float alphaPhase = 0;  ///< seconds

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    float Wave(float amplitude, float frequency, float phase = 0) const;

    Ref<Drawable> drawable;
};
