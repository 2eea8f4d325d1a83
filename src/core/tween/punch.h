#pragma once

#include "engine/scene/component.h"

/// Swells an object's scale by `punch` and lets it spring back to 1 within `seconds` of game time: the pop of a
/// count that has just been doubled.
Routine PunchScale(Ref<SceneObject> object, float punch, float seconds);
