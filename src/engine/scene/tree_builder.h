#pragma once

#include <string>

#include "engine/scene/scene_object.h"

/// Puts trees together in silence: no component hears of it until the whole tree stands and its fields are set.
/// For the loader and the cloner only.
class TreeBuilder {
public:
    /// Inactive, and in no list of scenes.
    static Pin<SceneObject> NewSceneRoot(std::string name);
    static Pin<SceneObject> NewTemplate(std::string name);
    static SceneObject& NewChild(SceneObject& parent, std::string name);
    static Component& NewComponent(SceneObject& owner, SceneObject::ComponentMaker make) { return owner.Attach(make); }

    /// Gives every component in the tree its `OnConstruct`.
    static void Construct(SceneObject& root);

    static Ref<SceneObject> Clone(const SceneObject& original, SceneObject& parent);

private:
    class Cloner;  // NOLINT(cppcoreguidelines-virtual-class-destructor): final, and never deleted through its base
};
