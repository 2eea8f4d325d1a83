#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

class Rect;

namespace Velmora::GameCore::Utils {

/// At the end of the frame unless `immediate`.
void DestroyChilds(SceneObject& object, bool immediate = false);

/// With `all`, each child is followed at once by its descendants.
std::vector<Ref<SceneObject>> AllChild(const SceneObject& object, bool all = true);
std::vector<Ref<SceneObject>> AndAllChild(SceneObject& object, bool all = true);

/// Takes both kinds of slash and skips empty parts. An empty path finds nothing.
Ref<SceneObject> GetChildByPath(const SceneObject& object, std::string_view path);

/// Puts the object on its parent, unturned and unscaled.
void Reset(SceneObject& object);

/// Absent for an object that is no element of the UI.
Ref<Rect> rect(const SceneObject& object);

}  // namespace Velmora::GameCore::Utils

namespace Utils = Velmora::GameCore::Utils;
