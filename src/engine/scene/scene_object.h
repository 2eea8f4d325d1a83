#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

class Component;

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, WithInactive };

/// A named place in the tree of a scene or of a template. What it does and shows is up to its components.
class SceneObject final : public Object {
public:
    /// A new, empty and active object; without a parent it stands at the root of the main scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    ~SceneObject() override;

    std::string name;

    // ---- Activity

    /// The object's own flag. It is active in the tree only while all its ancestors are too.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInTree() const { return activeInTree; }

    /// Components are created, enabled or disabled inside this call, and deactivation ends their routines.
    void SetActive(bool active);

    /// Templates are inert: never active, so their components get no callbacks, yet their methods can be called.
    bool IsTemplate() const { return isTemplate; }

    // ---- Tree

    /// Absent at the root of a scene.
    Ref<SceneObject> Parent() const;

    /// Becomes the last child. An absent parent means the root of the scene.
    void SetParent(const Ref<SceneObject>& next, bool keepWorldPosition = true);

    /// A copy, so that the caller may change the tree while walking it.
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at a path such as "Icon/Flame", active or not.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The first object of that name at any depth below this one, active or not.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;

    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    /// The names from the root down, for messages.
    std::string Path() const;

    // ---- Placement

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;

    Vec2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec2 position) { localPosition = position; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale) { localScale = scale; }
    void SetLocalScale(float scale) { localScale = Vec2(scale); }

    /// The point of the parent from which the local position is measured. It is zero, except that the UI layout puts
    /// it on an element's anchor: so clips and tweens move world objects and anchored elements alike.
    Vec2 Origin() const { return origin; }
    void SetOrigin(Vec2 point) { origin = point; }

    /// This object's frame of reference within its parent's, and within the world.
    Affine Local() const;
    Affine World() const;

    // ---- Components. `T` may be a base class or a capability interface.

    /// On an active object the new component is created and enabled inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FirstOf<T>(&SceneObject::VisitOwn, Search::WithInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AllOf<T>(&SceneObject::VisitOwn, Search::WithInactive);
    }

    /// Depth first, beginning with this object, which is searched even when it is switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return FirstOf<T>(&SceneObject::VisitDown, search);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return AllOf<T>(&SceneObject::VisitDown, search);
    }

    /// The nearest one, beginning with this object.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return FirstOf<T>(&SceneObject::VisitUp, Search::WithInactive);
    }

    // ---- End of life

    /// At the end of the frame, with all that is then below it. It may be asked for twice.
    void Destroy();
    void DestroyNow();

    // ---- For the engine's own walks, which change nothing on their way.

    /// The parent, which for the topmost objects of a scene is the hidden object that holds that scene together.
    SceneObject* Above() const { return parent; }
    const std::vector<Pin<SceneObject>>& ChildList() const { return children; }
    const std::vector<Pin<Component>>& ComponentList() const { return components; }

    using ComponentMaker = Pin<Component> (*)();

    template <class T>
    static Pin<Component> MakeComponent() {
        return Pin<T>::Make();
    }

private:
    friend class Component;
    friend class Pin<SceneObject>;
    friend class TreeBuilder;

    /// Offered each component in turn; answers true to end the walk.
    struct Visitor {
        virtual ~Visitor() = default;
        virtual bool Take(Component& component) = 0;
    };
    using Walk = bool (SceneObject::*)(Visitor&, Search) const;

    explicit SceneObject(std::string objectName);

    Component& AddComponent(ComponentMaker make);
    Component& Attach(ComponentMaker make);
    void Adopt(SceneObject& child);
    void LeaveParent();
    SceneObject& Top();

    void RefreshActivity();
    void SpreadActivity(std::vector<Pin<Component>>& changed);
    void ExpireTree();

    bool VisitOwn(Visitor& visitor, Search search) const;
    bool VisitDown(Visitor& visitor, Search search) const;
    bool VisitUp(Visitor& visitor, Search search) const;

    template <class T>
    Ref<T> FirstOf(Walk walk, Search search) const {
        // NOLINTNEXTLINE(misc-const-correctness): the walk hands it on as a Visitor&
        struct : Visitor {
            T* found = nullptr;
            bool Take(Component& component) override { return (found = dynamic_cast<T*>(&component)) != nullptr; }
        } first;
        (this->*walk)(first, search);
        return first.found;
    }

    template <class T>
    std::vector<Ref<T>> AllOf(Walk walk, Search search) const {
        struct : Visitor {
            std::vector<Ref<T>> found;
            bool Take(Component& component) override {
                if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
                return false;
            }
        } all;
        (this->*walk)(all, search);
        return std::move(all.found);
    }

    SceneObject* parent = nullptr;
    std::vector<Pin<SceneObject>> children;
    std::vector<Pin<Component>> components;

    Vec2 origin{0};
    Vec2 localPosition{0};
    Vec2 localScale{1};
    float localRotation = 0;
    Vec2 heading{1, 0};  // the rotation's cosine and sine

    bool activeSelf = true;
    bool activeInTree = false;
    bool isTemplate = false;
    bool isSceneRoot = false;
    bool isDying = false;
};

/// A copy of a template or of a scene object, with its name, its local placement and all that is below it.
/// Only authored fields are copied. References inside the copied tree lead into the copy; others stay as they are.
/// An active copy is created and enabled inside this call.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = {});

/// Copies the component's whole object and answers the copy's component.
template <class T, class = decltype(std::declval<const T&>().Owner())>
Ref<T> Instantiate(const T& original, const Ref<SceneObject>& parent = {}) {
    return Instantiate(original.Owner(), parent)->template GetComponent<T>();
}
