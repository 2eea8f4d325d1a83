/*
 * Lists, searches, clears and resets objects in the scene tree. `AllChild` and `AndAllChild` call
 * each other to gather descendants depth first.
 */
#include "core/utils/hierarchy.h"

#include "engine/data/parse.h"
#include "engine/ui/rect.h"

namespace Velmora::GameCore::Utils {

void DestroyChilds(SceneObject& object, bool immediate) {
    for (const auto& child : object.Children())
        if (child) immediate ? child->DestroyNow() : child->Destroy();
}

std::vector<Ref<SceneObject>> AllChild(const SceneObject& object, bool all) {
    if (!all) return object.Children();
    std::vector<Ref<SceneObject>> found;
    // If A holds B and C stands beside A, the order is A, B, C.
    for (const auto& child : object.Children())
        for (auto& member : AndAllChild(*child)) found.push_back(std::move(member));
    return found;
}

std::vector<Ref<SceneObject>> AndAllChild(SceneObject& object, bool all) {
    auto found = AllChild(object, all);
    found.emplace(found.begin(), object);
    return found;
}

Ref<SceneObject> GetChildByPath(const SceneObject& object, std::string_view path) {
    Ref<SceneObject> found;
    for (const std::string_view part : Split(path, "/\\")) {
        // The first part is looked up from `object` and each later one from the match before it.
        found = (found ? *found : object).Find(part);
        // Stopping here matters: with `found` empty, the next part would be looked up from
        // `object` again and could return a wrong match.
        if (!found) break;
    }
    return found;
}

void Reset(SceneObject& object) {
    object.SetLocalRotation(0);
    object.SetLocalPosition(Vec2(0));
    object.SetLocalScale(1);
}

Ref<Rect> rect(const SceneObject& object) {
    return object.GetComponent<Rect>();
}

}  // namespace Velmora::GameCore::Utils
