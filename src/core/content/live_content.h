#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Velmora::GameCore {

/// The base of all that the registry emits: cells, chips, effects, rules, goals. Such an object knows its template
/// and is "live", that is, on one list of them all, from `Add` until `Kill`.
class ILiveContent : public Component {
public:
    template <class T>
    using Condition = std::function<bool(T&)>;

    /// Initializes the object and then lists it. `Content::Emit` does this.
    static void Add(ILiveContent& object);
    /// The object already has its name and its `original`, but is not yet on the list.
    virtual void Initialize() {}

    /// Takes it off the list at once and destroys its object at the end of the frame. A second call does nothing.
    void Kill();
    virtual void OnKill() {}
    bool IsKilled() const { return killed; }
    static void KillEverything();

    /// Whether both come from the same template, or one is the other's template.
    bool EqualContent(const Ref<ILiveContent>& other) const;

    /// In the order of listing.
    static std::vector<Ref<ILiveContent>> all() { return GetAll<ILiveContent>(); }

    /// The queries look at the live objects that are a `T` (a class or a capability), meet the condition and, when
    /// `original` is given, come from that template. They are cheap enough for every frame.
    template <class T>
    static bool Contains(const Condition<T>& condition = {}, const Ref<ILiveContent>& original = {}) {
        return Visit<T>(condition, original, [](T&) { return true; });
    }

    template <class T>
    static int Count(const Condition<T>& condition = {}, const Ref<ILiveContent>& original = {}) {
        int count = 0;
        Visit<T>(condition, original, [&](T&) {
            ++count;
            return false;
        });
        return count;
    }

    template <class T>
    static std::vector<Ref<T>> GetAll(const Condition<T>& condition = {}, const Ref<ILiveContent>& original = {}) {
        std::vector<Ref<T>> found;
        Visit<T>(condition, original, [&](T& object) {
            found.emplace_back(object);
            return false;
        });
        return found;
    }

    /// The template; absent for an object that was placed in a scene.
    Ref<SceneObject> original;

private:
    struct Roll;

    /// A live object and its address as the kind asked for.
    struct Member {
        Ref<ILiveContent> object;
        void* asKind;
    };
    using Cast = void* (*)(ILiveContent&);

    /// Each object is tried against each kind only once. The list may hold objects that have died since.
    static std::shared_ptr<const std::vector<Member>> OfKind(Cast cast);

    /// Stops, and answers true, as soon as `take` does.
    template <class T, class Take>
    static bool Visit(const Condition<T>& condition, const Ref<ILiveContent>& original, Take take) {
        const auto members = OfKind([](ILiveContent& object) -> void* { return dynamic_cast<T*>(&object); });
        for (const auto& [object, asKind] : *members) {
            if (!object || object->killed || (original && object->original != &original->Owner())) continue;
            T& match = *static_cast<T*>(asKind);
            if ((!condition || condition(match)) && take(match)) return true;
        }
        return false;
    }

    bool killed = false;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::ILiveContent;
