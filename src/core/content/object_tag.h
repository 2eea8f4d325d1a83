#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Velmora::GameCore {

/// Lets effects and boosters find a fixed anchor of the screen by a tag. An object is registered, active or not, from
/// the moment its scene or its copy of a template stands until it is destroyed.
class ObjectTag final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// In the order of registration.
    template <class T = SceneObject>
    static std::vector<Ref<T>> Get(const std::string& tag) {
        std::vector<Ref<T>> found;
        for (const auto& object : Tagged(tag)) found.push_back(PartOf<T>(object));
        return found;
    }

    template <class T = SceneObject>
    static Ref<T> GetFirst(const std::string& tag) {
        const auto& objects = Tagged(tag);
        return objects.empty() ? Ref<T>() : PartOf<T>(objects.front());
    }

    template <class T = SceneObject>
    static Ref<T> GetRandom(const std::string& tag) {
        return PartOf<T>(AnyTagged(tag));
    }

    /// For a tag that is set from code.
    void Add();
    void Remove();

    std::string tag;

protected:
    void OnConstruct() override { Add(); }
    void OnDestroy() override { Remove(); }

private:
    static std::vector<Ref<SceneObject>>& Tagged(const std::string& tag);
    static Ref<SceneObject> AnyTagged(const std::string& tag);

    template <class T>
    static Ref<T> PartOf(const Ref<SceneObject>& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return object ? object->GetComponent<T>() : Ref<T>();
    }

    std::string registeredTag;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::ObjectTag;
