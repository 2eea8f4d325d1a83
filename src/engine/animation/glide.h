#pragma once

#include <functional>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/routines/routine.h"

class SceneObject;

// Motion whose ends only code knows; anything fixed is better written as a clip. All of it runs on game time.

/// Gives `apply` the eased progress once a frame, beginning at once with 0 and ending with exactly 1.
Routine Glide(float seconds, Ease ease, std::function<void(float)> apply);

/// From where the object is to a local position. Nothing more happens once the object is gone.
Routine GlideTo(Ref<SceneObject> object, Vec2 localPosition, float seconds, Ease ease = Ease::Out);
