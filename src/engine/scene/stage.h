#pragma once

#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

/// The engine's lists of what is going on in all scenes: who gets which callback in a frame, who can be found by
/// type, and who dies at the frame's end. Game code has no business here.
class Stage {
public:
    static Stage& Current();

    // The steps of a frame.
    void StartNewcomers();
    void Update() { Run(Component::Update, &Component::OnUpdate); }
    void Animate() { Run(Component::Animate, &Component::OnAnimate); }
    void LateUpdate() { Run(Component::LateUpdate, &Component::OnLateUpdate); }
    void DestroyCondemned();

    void AnnouncePause(bool paused);
    void AnnounceQuit();

    void SetRunning(Component& component, bool running);
    void Delist(Component& component, Component::Phase phase);

    void SetFindable(Component& component, bool findable);
    std::vector<Component*> Find(bool (*isWanted)(Component&)) const;

    void DestroyLater(SceneObject& object) { condemnedObjects.emplace_back(object); }
    void RemoveLater(Component& component) { condemnedComponents.emplace_back(component); }

    /// What makes a plain pointer good for the rest of the frame, whatever is destroyed meanwhile.
    void KeepUntilFrameEnds(Object& object) { remains.emplace_back(object); }

private:
    void Run(Component::Phase phase, void (Component::*callback)());
    std::vector<Component*> Created() const;

    std::vector<Ref<Component>> newcomers;

    /// In the order of enabling. One that leaves makes a hole, which the phase's next run closes.
    std::vector<Component*> phases[Component::PhaseCount];

    /// By exact class, so that a query asks one member of each class and not every component.
    std::unordered_map<std::type_index, std::vector<Component*>> findable;
    std::int64_t activations = 0;

    std::vector<Ref<SceneObject>> condemnedObjects;
    std::vector<Ref<Component>> condemnedComponents;
    std::vector<Pin<Object>> remains;
};
