/*
 * Swings an object's rotation, scale, position and opacity on sine waves. `OnStart` records the
 * resting pose, and each update first settles the time and then writes resting value plus wave for
 * the channels that are switched on. If something else moves the object on such a channel,
 * `Recalculate` must follow, or the next update puts it back.
 */
#include "core/animators/linear_animatior.h"

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"

void LinearAnimatior::Fields(FieldList& fields) {
    fields("localTime", localTime)("realTime", realTime)("time", time);
    fields("rotZ", rotZ)("rotZampl", rotZampl)("rotZfreq", rotZfreq)("rotZphase", rotZphase);
    fields("rotZvelocity", rotZvelocity);
    fields("sizeX", sizeX)("sizeXampl", sizeXampl)("sizeXfreq", sizeXfreq);
    fields("sizeY", sizeY)("sizeYampl", sizeYampl)("sizeYfreq", sizeYfreq);
    fields("posX", posX)("posXampl", posXampl)("posXfreq", posXfreq)("posXphase", posXphase);
    fields("posY", posY)("posYampl", posYampl)("posYfreq", posYfreq)("posYphase", posYphase);
    fields("posXvelocity", posXvelocity)("posYvelocity", posYvelocity);
    fields("alpha", alpha)("alphaAmpl", alphaAmpl)("alphaFreq", alphaFreq)("alphaPhase", alphaPhase);
}

void LinearAnimatior::Recalculate() {
    rotZoffset = Owner().LocalRotation();
    sizeXoffset = Owner().LocalScale().x;
    sizeYoffset = Owner().LocalScale().y;
    posXoffset = Owner().LocalPosition().x;
    posYoffset = Owner().LocalPosition().y;
    if (alpha && drawable) alphaOffset = drawable->color.a;
}

void LinearAnimatior::OnStart() {
    // Comes before `Recalculate`, which reads the resting opacity from the drawable.
    if (alpha) drawable = GetComponent<Drawable>();
    Recalculate();
}

void LinearAnimatior::OnUpdate() {
    // Local time adds up from whatever `time` holds, so a preset value shifts the start. Shared
    // time is read off the clock and overwrites it.
    if (localTime)
        time += realTime ? Time::UnscaledDelta() : Time::Delta();
    else
        time = realTime ? Time::UnscaledNow() : Time::Now();

    SceneObject& object = Owner();
    if (rotZ) {
        // Wrapped to one turn while still a double, so the float keeps its precision after a long
        // run: 90 degrees a second for 5 seconds is 450, which becomes 90.
        const auto turned = static_cast<float>(std::fmod(rotZvelocity * time, 360));
        // The phase is in seconds, and times the frequency it becomes the radians that `Wave`
        // expects.
        object.SetLocalRotation(rotZoffset + Wave(rotZampl, rotZfreq, rotZfreq * rotZphase) + turned);
    }
    // An axis that is off gets its present value back, so other code may drive it.
    object.SetLocalScale({sizeX ? sizeXoffset + Wave(sizeXampl, sizeXfreq) : object.LocalScale().x,
                          sizeY ? sizeYoffset + Wave(sizeYampl, sizeYfreq) : object.LocalScale().y});
    object.SetLocalPosition({posX ? posXoffset + Wave(posXampl, posXfreq, posXphase) : object.LocalPosition().x,
                             posY ? posYoffset + Wave(posYampl, posYfreq, posYphase) : object.LocalPosition().y});
    // A resting opacity of 1 with an amplitude of 0.5 would reach 1.5, so the top of the wave is
    // cut off at 1.
    if (alpha && drawable)
        drawable->color.a = Clamp01(alphaOffset + Wave(alphaAmpl, alphaFreq, alphaFreq * alphaPhase));
}

float LinearAnimatior::Wave(float amplitude, float frequency, float phase) const {
    return static_cast<float>(std::sin(phase + frequency * time)) * amplitude;
}
