/*
 * Ties one run of the engine together: construction resets per-run state and registers the
 * component types, Frame drives the services in a fixed order, and destruction takes everything
 * down again. A single pointer to the running instance serves the static lookups. Loss of focus
 * and being covered are kept apart and merged into one pause state.
 */
#include "engine/application.h"

#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/component_types.h"
#include "engine/data/templates.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace {
Application* current = nullptr;
}

Platform& Platform::Current() {
    return Application::Current().platform;
}

Application::Application(Platform machine, void (*listTypes)(ComponentTypes&)) : platform(std::move(machine)) {
    if (current) throw std::logic_error("An application is already running");
    PerRunBase::ResetAll();
    listTypes(ComponentTypes::Current());
    Random::Seed(platform.randomSeed);
    // Set last, so that a constructor that throws leaves no pointer to a half-built application.
    current = this;
}

Application::~Application() {
    SetPaused(true);
    Stage::Current().AnnounceQuit();

    Scenes::UnloadAll();
    Scheduler::Current().StopAll();
    Templates::Forget();
    Stage::Current().DestroyCondemned();
    // Flushes once more, as components may have changed preferences since the pause above, while
    // they were being destroyed.
    Prefs::Flush();

    // Comes before the pointer is cleared, so that whatever is torn down here can still reach the
    // application.
    PerRunBase::ResetAll();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

void Application::Frame(float seconds) {  // NOLINT(readability-make-member-function-const): changes the game
    Stage& stage = Stage::Current();
    Scheduler& routines = Scheduler::Current();

    Time::Advance(seconds, isCovered);
    Input::BeginFrame();
    Canvas::FollowCamera();
    Pointer::Dispatch();
    stage.StartNewcomers();
    stage.Update();
    routines.ResumeDue();
    stage.Animate();
    Rect::RefreshAnimated();
    stage.LateUpdate();
    routines.ResumeEndOfFrame();
    stage.DestroyCondemned();
    Canvas::FollowCamera();
}

void Application::SetPaused(bool paused) {
    isUnfocused = paused;
    AnnouncePause();
}

void Application::SetCovered(bool covered) {
    isCovered = covered;
    AnnouncePause();
}

void Application::AnnouncePause() {
    // Either reason is enough. If focus returns while the game is still covered, the result stays
    // true and nothing is announced.
    const bool paused = isUnfocused || isCovered;
    if (std::exchange(isPaused, paused) != paused) Stage::Current().AnnouncePause(paused);
    // A paused game may be killed without another word.
    if (paused) Prefs::Flush();
}
