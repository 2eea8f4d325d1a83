#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

class FieldList;
class Visual;

/// One ability of a scene object. Nearly every class of the game is a component.
class Component : public Object {
public:
    ~Component() override;

    /// Lists the fields that data may set: `fields("flame", flame)("glowTime", glowTime)`, after those of the base
    /// class. The loader, the cloner and the checks all go by this list.
    virtual void Fields(FieldList& /*fields*/) {}

    /// Not yet known inside the constructor.
    SceneObject& Owner() const { return *owner; }

    /// The renderer asks this of every component in every drawn frame, where a cast would cost more than the rest.
    virtual Visual* AsVisual() { return nullptr; }

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// A disabled component gets no frames, but its routines go on.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && owner->ActiveInTree(); }

    /// Runs the routine to its first wait inside this call. It ends when this object is deactivated or destroyed.
    /// On an inactive object nothing happens but a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component off its object at the end of the frame.
    void RemoveFromOwner();

protected:
    Component();

    // The callbacks, in the order of a life. An exception in one is logged and goes no further.

    /// Its fields are set and its tree stands, but nothing in that tree has been created yet. Also when inactive.
    virtual void OnConstruct() {}

    /// Once, inside the call that first makes the object active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first update.
    virtual void OnStart() {}

    /// Its own object was given another parent; also when inactive.
    virtual void OnParentChanged() {}

    /// Losing the focus and quitting both pause.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnDisable() {}

    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class TreeBuilder;

    enum Phase { Update, Animate, LateUpdate, PhaseCount };
    static constexpr int unlisted = -1;

    // Once a frame while active and enabled: before the routines, after them, and after the clips.
    // These defaults take the component off their list, so a frame costs nothing for those that do not override them.
    virtual void OnUpdate() { Skip(Update); }
    virtual void OnAnimate() { Skip(Animate); }
    virtual void OnLateUpdate() { Skip(LateUpdate); }
    void Skip(Phase phase);

    void Construct();
    void CreateIfDue();
    void EnableOrDisable();
    void NotifyDestroyed();
    void Detach();
    void LogFailure(const std::exception& failure) const;

    template <class... Args>
    void Call(void (Component::*callback)(Args...), Args... args) {
        try {
            (this->*callback)(args...);
        } catch (const std::exception& failure) {
            LogFailure(failure);
        }
    }

    Pin<SceneObject> owner;
    SceneObject::ComponentMaker maker = nullptr;
    std::vector<RoutineHandle> routines;

    enum class Life : std::uint8_t { New, BeingCreated, Created, Destroyed } life = Life::New;
    bool enabled = true;
    bool isRunning = false;  // between `OnEnable` and `OnDisable`
    bool hasStarted = false;

    // Where the stage keeps it.
    bool skips[PhaseCount] = {};
    int phaseIndex[PhaseCount] = {unlisted, unlisted, unlisted};
    int findableIndex = unlisted;
    std::int64_t findableSince = 0;
};

namespace detail {
std::vector<Component*> FindActive(bool (*isWanted)(Component&));
}

/// The components of that kind on all active objects, in the order in which they became active.
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    std::vector<Ref<T>> found;
    for (Component* match : detail::FindActive([](Component& one) { return dynamic_cast<T*>(&one) != nullptr; }))
        found.emplace_back(dynamic_cast<T*>(match));
    return found;
}

template <class T>
Ref<T> FindObjectOfType() {
    const auto found = FindObjectsOfType<T>();
    return found.empty() ? Ref<T>() : found.front();
}
