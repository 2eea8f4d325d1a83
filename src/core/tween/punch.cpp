/*
 * Runs one damped half sine over an object's scale, frame by frame, and stops early if the object
 * is gone.
 */
#include "core/tween/punch.h"

#include <cmath>
#include <numbers>

#include "engine/base/time.h"

Routine PunchScale(Ref<SceneObject> object, float punch, float seconds) {
    for (float time = 0; time < seconds && object; time += Time::Delta()) {
        const float t = time / seconds;
        // Halfway, a punch of 0.4 gives 1 + 0.4 * 1 * 0.5 = 1.2.
        object->SetLocalScale(1 + punch * std::sin(t * std::numbers::pi_v<float>) * (1 - t));
        co_await NextFrame();
    }
    if (object) object->SetLocalScale(1);
}
