/*
 * Runs the game frame by frame at a fixed step and works it through queued input. Taps, drags,
 * keys and text go into the Input queue, and DeliverInput runs frames until it is empty. Frames is
 * the one place where the game advances: it starts the first scene when none was given, and checks
 * for errors and for quitting after each frame. Quit leaves no application behind, so a Launch
 * must come before any further frame.
 */
#include "playtest/game_driver.h"

#include <algorithm>
#include <iostream>

#include "app/start_up.h"
#include "app/types/types.h"
#include "engine/base/log.h"
#include "engine/data/templates.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/imaging/sdl_imaging.h"
#include "playtest/told_stores.h"
#include "shell/pages/panel.h"

namespace {

// Counted in game time: at 60 fps Tap looks for 300 frames before it gives up.
constexpr float tapPatience = 5;  // seconds

HeadlessPlatform MachineFor(const PlayOptions& options) {
    HeadlessPlatform machine;
    machine.dataFolder = options.dataFolder;
    machine.profileFolder = options.profileFolder;
    machine.seed = options.seed;
    machine.clock = std::make_shared<SimulatedClock>(options.nowUtcMilliseconds);
    machine.screen = std::make_shared<SoftwareDevice>(options.size);
    machine.device->debugBuild = options.debugBuild;
    return machine;
}

/// Empty when a tap would work the control.
std::string ObstacleTo(const Control& control) {
    const Vec2 middle = GameDriver::MiddleOf(control);
    if (!control.Enabled() || !control.IsInteractable()) return "is locked";
    if (!Box{Vec2(0), Screen::Size()}.Contains(middle)) return "is off the screen";
    const auto hits = Pointer::Raycast(middle);
    // An empty list of hits ends here too, so `hits.front()` below is there to be read.
    if (std::ranges::none_of(hits, [&](const auto& hit) { return &hit->Owner() == &control.Owner(); }))
        return "is hidden or takes no presses";
    // The first hit may be another object than the control's own, as long as presses on it are
    // received by the control's object.
    if (Pointer::PressReceiverOf(hits.front()->Owner()) == &control.Owner()) return "";
    return "is covered by " + hits.front()->Owner().Path();
}

/// Whether each part of "Pause/Close" names, in that order, something on the way down to the object itself.
bool AnswersTo(const SceneObject& object, const std::string& name) {
    // Splits at the last slash: for "Pause/Close" the object must be named "Close" and some object
    // above it "Pause", with any number of others in between.
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return object.name == name;
    if (object.name != name.substr(slash + 1)) return false;
    for (auto above = object.Parent(); above; above = above->Parent())
        if (AnswersTo(*above, name.substr(0, slash))) return true;
    return false;
}

}  // namespace

GameDriver::GameDriver(const PlayOptions& options)
    : machine(MachineFor(options)),
      graphics(options.graphics),
      tellStores(options.tellStores),
      frameTime(1.0f / static_cast<float>(options.fps)) {
    Launch();
}

// Serves Restart as well: the machine, with its clock and profile folder, outlives the
// application, so the new game is built from the same one. Clearing `hasScene` makes the next
// frame start the game from the beginning.
void GameDriver::Launch() {
    Platform platform = machine.Make();
    if (graphics) platform.graphics = graphics;
    if (tellStores) platform.prefs = std::make_shared<ToldPrefsStore>(platform.prefs, std::cout);
    application.emplace(std::move(platform), ListComponentTypes);
    hasScene = false;
    // An error is only noted here and thrown once the frame is over; later ones are dropped until
    // the first has been taken.
    Log::OnMessage().Add([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error && !loggedError) loggedError = message;
    });
}

void GameDriver::LoadScene(const std::string& name) {
    // Set before Frames runs, which would otherwise start the game's own first scene.
    hasScene = true;
    Scenes::Load(name);
    Frames();
}

void GameDriver::ShowTemplate(const std::string& name) {
    hasScene = true;
    const SceneObject& original = Templates::Get(name);
    Ref<SceneObject> parent;
    if (original.GetComponent<Rect>() || original.GetComponent<Graphic>()) {
        parent = SceneObject::Create("Shown");
        parent->AddComponent<Canvas>();
    }
    const auto shown = Instantiate(original, parent);
    if (const auto panel = shown->GetComponent<CPanel>()) panel->SetVisible(true);
    shown->SetActive(true);
    Frames();
}

void GameDriver::Frames(int count) {
    // Starts the game at most once for each Launch. It stands before the loop, so Frames(0) gets
    // the game started without a frame passing.
    if (!std::exchange(hasScene, true)) StartGame();
    for (int i = 0; i < count; ++i) {
        const auto frame = [this] { application->Frame(frameTime); };
        // When `aroundFrame` throws instead of running the frame, the count below is not raised.
        aroundFrame ? aroundFrame(frame) : frame();
        ++framesRun;
        // Comes before the look at quitting, so a game that logs an error and quits in the same
        // frame is reported by its error.
        ThrowLoggedError();
        if (const auto status = application->QuitRequest())
            throw PlayFailure(fmt::format("the game quit with status {}", *status));
    }
}

void GameDriver::Wait(float seconds) {
    // Rounds to whole frames: at 60 fps 0.25 s is 15 frames, and less than half a frame is none.
    Frames(RoundToInt(seconds / frameTime));
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds) {
    Frames(0);
    // The condition is tested before the first frame and again after the last: 60 s at 60 fps
    // allows 3600 frames, and one that comes true in the last of them still counts.
    for (int left = RoundToInt(limitSeconds / frameTime); !condition(); --left) {
        if (left <= 0) throw Stall(fmt::format("stalled: waited {} s for {}", limitSeconds, what));
        Frames();
    }
}

std::vector<Ref<Control>> GameDriver::TappableControls() const {
    auto controls = FindObjectsOfType<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) { return !ObstacleTo(*control).empty(); });
    return controls;
}

Vec2 GameDriver::MiddleOf(const Control& control) {
    return Rect::Of(control.Owner()).ScreenCentre();
}

void GameDriver::Tap(const std::string& name) {
    constexpr float restingDrift = 0.5f;  // pixels a frame
    std::optional<Vec2> lastMiddle;
    std::string obstacle;
    for (int left = RoundToInt(tapPatience / frameTime); left > 0; --left) {
        Frames();
        // Set anew in each frame, so the failure tells what stood in the way at the last look, not
        // at the first.
        obstacle = "is not there";
        for (const auto& control : FindObjectsOfType<Control>()) {
            if (!AnswersTo(control->Owner(), name)) continue;
            obstacle = ObstacleTo(*control);
            if (!obstacle.empty()) continue;
            const Vec2 middle = MiddleOf(*control);
            // Compares with the middle last seen within reach, so the first sighting never taps. A
            // button sliding 8 pixels a frame is waited for; one that drifts by 0.2 is tapped.
            if (lastMiddle && Distance(*lastMiddle, middle) < restingDrift) {
                TapAt(middle);
                return;
            }
            lastMiddle = middle;
            obstacle = "keeps moving";
            break;
        }
    }
    throw Unreachable(fmt::format("the button \"{}\" {}", name, obstacle));
}

bool GameDriver::TapIfWithinReach(const std::string& name) {
    // Unlike Tap, this looks once, without running a frame first, and does not ask whether the
    // control is at rest.
    Frames(0);
    const auto controls = FindObjectsOfType<Control>();
    const auto reachable = std::ranges::find_if(controls, [&](const auto& control) {
        return AnswersTo(control->Owner(), name) && ObstacleTo(*control).empty();
    });
    if (reachable == controls.end()) return false;
    TapAt(MiddleOf(**reachable));
    return true;
}

void GameDriver::TapAt(Vec2 position) {
    Drag({position});
}

void GameDriver::Drag(const std::vector<Vec2>& path, int framesPerLeg) {
    // An empty path throws here, before anything is queued; a single point skips the legs and
    // makes a tap.
    Input::QueuePress(path.at(0));
    DeliverInput();
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        for (int step = 1; step <= framesPerLeg; ++step) {
            // Steps count from 1, so six frames go from 1/6 to 6/6 of the leg and end on its very
            // point.
            Input::QueueMove(Lerp(path[leg - 1], path[leg], static_cast<float>(step) / framesPerLeg));
            DeliverInput();
        }
    }
    Input::QueueRelease(path.back());
    DeliverInput();
}

void GameDriver::TurnWheel(Vec2 position, float notches) {
    Input::QueueMove(position);
    Input::QueueWheel(notches);
    DeliverInput();
}

void GameDriver::Back() {
    Input::QueueKey(Key::Back);
    DeliverInput();
}

void GameDriver::Type(const std::string& text) {
    Input::QueueText(text);
    DeliverInput();
}

void GameDriver::DeliverInput() {
    while (Input::HasQueuedEvents()) Frames();
}

void GameDriver::SaveShot(const std::string& file) {
    Frames(0);
    SavePng(Renderer::Current().Screenshot(), file);
    ThrowLoggedError();
}

void GameDriver::Restart() {
    Quit();
    Launch();
}

void GameDriver::CloseWindow() {
    application->SetPaused(true);
    Frames();
    // Asked for after the last frame, because Frames takes a request to quit as a failure.
    application->RequestQuit();
    Quit();
}

void GameDriver::Quit() {
    application.reset();
    ThrowLoggedError();
}

void GameDriver::ThrowLoggedError() {
    // Takes the error out as it throws, so that a caller who catches the failure does not meet the
    // same error again at the next check.
    if (loggedError) throw PlayFailure("the game logged an error: " + *std::exchange(loggedError, {}));
}
