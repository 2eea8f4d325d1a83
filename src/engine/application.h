#pragma once

#include <optional>

#include "engine/platform.h"

class ComponentTypes;

/// One run of the engine. While it exists the static services (`Time`, `Scenes`, `Templates`...) work; there is one
/// at a time, and nothing of one run is left for the next. Whoever owns it, the window or a test, gives it its frames.
class Application {
public:
    Application(Platform machine, void (*listTypes)(ComponentTypes&));
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Quits: pauses, tells every component, and destroys all scenes.
    ~Application();

    static Application& Current();

    /// All of a frame but its drawing: input, first-frame callbacks, update, routines, clips, late update,
    /// end-of-frame routines and deferred destruction.
    void Frame(float seconds);

    /// The game lost or regained the focus. Only changes are announced.
    void SetPaused(bool paused);

    /// Something such as an advert lies over the game: that pauses it too, and holds game time still.
    void SetCovered(bool covered);

    /// Asks the owner to end the run with that exit status.
    void RequestQuit(int status = 0) { exitStatus = status; }
    std::optional<int> QuitRequest() const { return exitStatus; }

private:
    friend struct Platform;

    void AnnouncePause();

    Platform platform;
    bool isUnfocused = false;
    bool isCovered = false;
    bool isPaused = false;
    std::optional<int> exitStatus;
};
