#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/content/live_content.h"
#include "core/singletons.h"
#include "core/utils/tree_folder.h"

namespace Velmora::GameCore {

/// The registry: the templates that level files may name, listed in data/templates/registry.xml. Without a registry
/// in the scene every operation answers nothing.
class Content final : public SceneSingleton<Content> {
public:
    template <class T>
    using Condition = ILiveContent::Condition<T>;

    struct Item {
        Ref<SceneObject> item;
        std::string path;  ///< the folder that its author files it under

        void Fields(FieldList& fields);
    };

    void Fields(FieldList& fields) override;

    /// Indexes `cItems` by name; throws when a name comes twice.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    /// Once, after the first scene has come up: from then on numbers are read and written alike everywhere.
    static void StartRuntime();

    // ---- Live objects. Each starts at the root of the scene, named as its template is.

    /// From a registered template, or from the template of a live object; any other reference throws.
    /// An absent one means the first template that carries a `T`.
    template <class T>
    static Ref<T> Emit(const Ref<T>& reference = {}) {
        if (!main) return {};
        const Ref<T> source = reference ? reference : GetTemplate<T>();
        return EmitFrom<T>(TemplateOf(source.template As<ILiveContent>()));
    }

    /// Throws for a name that is not registered.
    template <class T = ILiveContent>
    static Ref<T> Emit(const std::string& name) {
        return main ? EmitFrom<T>(RequireTemplate(name)) : Ref<T>();
    }

    // ---- The templates themselves, in the order of the list. Absent when there is none such.

    static Ref<SceneObject> GetTemplate(const std::string& name);

    template <class T>
    static Ref<T> GetTemplate(const std::string& name) {
        return ComponentOf<T>(GetTemplate(name));
    }

    template <class T>
    static Ref<T> GetTemplate(const Condition<T>& condition = {}) {
        for (const Item& entry : Items())
            if (const auto found = ComponentOf<T>(entry.item); found && (!condition || condition(*found))) return found;
        return {};
    }

    template <class T>
    static std::vector<Ref<T>> GetTemplateList(const Condition<T>& condition = {}) {
        std::vector<Ref<T>> list;
        for (const Item& entry : Items())
            if (const auto found = ComponentOf<T>(entry.item); found && (!condition || condition(*found)))
                list.push_back(found);
        return list;
    }

    // ---- Plain copies: they get no `Initialize` and are not live. By name, they come only from a registry that has
    // been indexed.

    static Ref<SceneObject> GetItem(const std::string& name);
    static Ref<SceneObject> GetItem(const std::string& name, Vec2 position);
    static Ref<SceneObject> GetItem(const std::string& name, Vec2 position, float rotation);

    template <class T>
    static Ref<T> GetItem(const std::string& name) {
        return ComponentOf<T>(GetItem(name));
    }

    template <class T>
    static Ref<T> GetItem(const std::string& name, Vec2 position) {
        return ComponentOf<T>(GetItem(name, position));
    }

    template <class T>
    static Ref<T> GetItem() {
        const Ref<T> source = GetTemplate<T>();
        return source ? Instantiate(*source) : Ref<T>();
    }

    std::vector<Item> cItems;
    std::vector<TreeFolder> categories;
    /// The optional features that are switched on; see `SDSMask`.
    std::vector<std::string> SDSymbols;

protected:
    void OnCreate() override { Initialize(); }

private:
    /// Builds the index when that has not happened yet.
    static const std::vector<Item>& Items();
    static SceneObject& RequireTemplate(const std::string& name);
    static SceneObject& TemplateOf(const Ref<ILiveContent>& reference);
    [[noreturn]] static void ThrowWrongKind(const SceneObject& source, const std::type_info& kind);

    template <class T>
    static Ref<T> ComponentOf(const Ref<SceneObject>& object) {
        return object ? object->GetComponent<T>() : Ref<T>();
    }

    template <class T>
    static Ref<T> EmitFrom(SceneObject& source) {
        if (!source.GetComponent<T>()) ThrowWrongKind(source, typeid(T));
        const Ref<T> clone = ComponentOf<T>(Instantiate(source));
        const auto live = clone.template As<ILiveContent>();
        live->original = source;
        ILiveContent::Add(*live);
        return clone;
    }

    std::unordered_map<std::string, Ref<SceneObject>> content;
    bool initialized = false;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::Content;
