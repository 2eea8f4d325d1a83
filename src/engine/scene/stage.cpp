/*
 * Holds the lists that drive a frame: components waiting for OnStart, those called in each phase,
 * those findable by class, and whatever is condemned. Components store their own positions in
 * these lists, so they can be taken out without a search, and each move within a list must update
 * that position. Callbacks may change the lists during a walk, so the walks go by index or over a
 * list taken out beforehand.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/routines/scheduler.h"

namespace {
PerRun<Stage> stage;
}

Stage& Stage::Current() {
    return *stage;
}

void Stage::StartNewcomers() {
    while (!newcomers.empty()) {
        for (const auto& component : std::exchange(newcomers, {})) {
            // Skips a component that died or was disabled while waiting; SetRunning lists it again
            // when it is next enabled. One disabled and enabled again before its start is listed
            // twice, and hasStarted drops the second entry.
            if (!component || !component->isRunning || component->hasStarted) continue;
            component->hasStarted = true;
            component->Call(&Component::OnStart);
        }
    }
}

// Calls and compacts in one pass. From [A, hole, B], A stays at 0, B moves from 2 to 1 and the
// list shrinks to two. The new index is stored before the callback, so that a component disabling
// itself there clears the right slot.
void Stage::Run(Component::Phase phase, void (Component::*callback)()) {
    auto& list = phases[phase];
    std::size_t kept = 0;
    // By index, since callbacks enable others. Holes are closed on the way.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = std::exchange(list[i], nullptr);
        if (!component) continue;
        list[kept] = component;
        component->phaseIndex[phase] = static_cast<int>(kept++);
        // A clip is posed in the very frame in which it is started, or the unposed object would flash up.
        if (component->hasStarted || phase == Component::Animate) component->Call(callback);
    }
    list.resize(kept);
}

void Stage::DestroyCondemned() {
    do {
        for (const auto& component : std::exchange(condemnedComponents, {}))
            if (component) component->Detach();
        for (const auto& object : std::exchange(condemnedObjects, {}))
            if (object) object->DestroyNow();
        // Resumed routines may condemn more, hence the loop around all three steps.
        Scheduler::Current().ResumeReleased();
    } while (!condemnedComponents.empty() || !condemnedObjects.empty());

    while (!remains.empty()) std::exchange(remains, {});
}

void Stage::AnnouncePause(bool paused) {
    for (Component* component : Created())
        if (component->IsAlive()) component->Call(&Component::OnApplicationPause, paused);
}

void Stage::AnnounceQuit() {
    for (Component* component : Created())
        if (component->IsAlive()) component->Call(&Component::OnApplicationQuit);
}

std::vector<Component*> Stage::Created() const {
    auto all = Find([](Component&) { return true; });
    std::erase_if(all, [](const Component* component) { return component->life != Component::Life::Created; });
    return all;
}

void Stage::SetRunning(Component& component, bool running) {
    if (running && !component.hasStarted) newcomers.emplace_back(component);
    for (const auto phase : {Component::Update, Component::Animate, Component::LateUpdate}) {
        if (!running) {
            Delist(component, phase);
        } else if (!component.skips[phase]) {
            component.phaseIndex[phase] = static_cast<int>(phases[phase].size());
            phases[phase].push_back(&component);
        }
    }
}

// Leaves a hole instead of erasing, which would shift the others away from their stored indices,
// perhaps in the middle of Run.
void Stage::Delist(Component& component, Component::Phase phase) {
    const int index = std::exchange(component.phaseIndex[phase], Component::unlisted);
    if (index != Component::unlisted) phases[phase][index] = nullptr;
}

void Stage::SetFindable(Component& component, bool isFindable) {
    if (isFindable == (component.findableIndex != Component::unlisted)) return;
    auto& kin = findable[typeid(component)];
    if (isFindable) {
        component.findableIndex = static_cast<int>(kin.size());
        component.findableSince = ++activations;
        kin.push_back(&component);
    } else {
        kin[component.findableIndex] = kin.back();
        kin.back()->findableIndex = component.findableIndex;
        kin.pop_back();
        // Has to come last: when the component is itself the last of its kin, the lines above
        // write its old index back.
        component.findableIndex = Component::unlisted;
    }
}

std::vector<Component*> Stage::Find(bool (*isWanted)(Component&)) const {
    std::vector<Component*> found;
    for (const auto& [type, kin] : findable)
        if (!kin.empty() && isWanted(*kin.front())) found.insert(found.end(), kin.begin(), kin.end());
    // Removal swaps entries and the map has no order, so the activation number restores the order
    // in which components became findable.
    std::ranges::sort(found, {}, &Component::findableSince);
    return found;
}
