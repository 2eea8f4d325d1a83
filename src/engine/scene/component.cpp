/*
 * Takes a component through its life and keeps its callbacks, its routines and its place in the
 * stage in step with it. `CreateIfDue` leads from `New` to `Created`, `EnableOrDisable` brings
 * `isRunning` in line with the present state, and `Detach` ends it all. The callbacks made here go
 * through `Call`, so one that throws a standard exception does not break off the steps after it.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/stage.h"

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    EnableOrDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner->ActiveInTree()) {
        Log::Warning("A routine of {} was not started: {} is inactive", TypeName(typeid(*this)), owner->Path());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // The handle is stored before the first step, so `StopAllRoutines` called within that step
    // finds it.
    return Scheduler::Current().Start(std::move(routine), typeid(*this),
                                      [this](const RoutineHandle& handle) { routines.push_back(handle); });
}

void Component::StopAllRoutines() {
    // Works on a list taken out of the member, since stopping a routine runs destructors that may
    // change `routines`.
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::RemoveFromOwner() {
    Stage::Current().RemoveLater(*this);
}

void Component::Skip(Phase phase) {
    // An override that calls its base version gets here too, and takes itself off the list.
    skips[phase] = true;
    Stage::Current().Delist(*this, phase);
}

void Component::Construct() {
    if (IsAlive() && !owner->IsTemplate()) Call(&Component::OnConstruct);
}

void Component::CreateIfDue() {
    if (life != Life::New || !owner->ActiveInTree()) return;
    life = Life::BeingCreated;
    Call(&Component::OnCreate);
    // `OnCreate` may have led to the component's destruction, and `Destroyed` must not be
    // overwritten.
    if (life == Life::BeingCreated) life = Life::Created;
}

void Component::EnableOrDisable() {
    const bool shouldRun = life == Life::Created && IsActiveAndEnabled();
    if (shouldRun == isRunning) return;
    // Set before the callback: if `OnEnable` calls `SetEnabled(false)`, the nested call sees a
    // running component and calls `OnDisable`.
    isRunning = shouldRun;
    Stage::Current().SetRunning(*this, shouldRun);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroyed() {
    // Marked first, so that `EnableOrDisable` finds it should not run and calls `OnDisable` before
    // `OnDestroy`.
    const Life before = std::exchange(life, Life::Destroyed);
    EnableOrDisable();
    if (before == Life::BeingCreated || before == Life::Created) Call(&Component::OnDestroy);
}

void Component::Detach() {
    Stage& stage = Stage::Current();
    // Comes first, since the steps below still use this object after its owner has let go of it.
    stage.KeepUntilFrameEnds(*this);
    stage.SetFindable(*this, false);
    std::erase(owner->components, this);
    NotifyDestroyed();
    // After the callbacks, so that it also reaches a routine started by one of them.
    StopAllRoutines();
    Expire();
}

void Component::LogFailure(const std::exception& failure) const {
    Log::Error("{} (in {} of {})", failure.what(), TypeName(typeid(*this)), owner->Path());
}

std::vector<Component*> detail::FindActive(bool (*isWanted)(Component&)) {
    return Stage::Current().Find(isWanted);
}
