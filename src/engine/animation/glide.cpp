/*
 * Calls a function with eased progress frame by frame, and builds the move of an object on that.
 */
#include "engine/animation/glide.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

Routine Glide(float seconds, Ease ease, std::function<void(float)> apply) {
    for (float time = 0; time < seconds; time += Time::Delta()) {
        apply(Eased(ease, time / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the end, and does not run at all when seconds is 0.
    apply(1);
}

Routine GlideTo(Ref<SceneObject> object, Vec2 localPosition, float seconds, Ease ease) {
    if (!object) co_return;
    const Vec2 start = object->LocalPosition();
    // Capturing by reference works because this coroutine, which holds the variables, waits until
    // Glide is done.
    co_await Glide(seconds, ease, [&](float t) {
        if (object) object->SetLocalPosition(start * (1 - t) + localPosition * t);
    });
}
