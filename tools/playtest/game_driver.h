#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "platform/headless/headless_platform.h"

class Control;

/// The options that all of playtest's commands share.
struct PlayOptions {
    std::uint64_t seed = 1;
    int fps = 60;
    PixelSize size{540, 960};
    std::int64_t nowUtcMilliseconds = SimulatedClock::defaultStart;
    std::string profileFolder;                 ///< Empty for a profile that is thrown away.
    std::string dataFolder;                    ///< Empty for the data beside the program.
    bool debugBuild = false;                   ///< Plays as a debug build of the game would, with its console.
    bool tellStores = false;                   ///< Prints a line for each write to the profile.
    std::shared_ptr<GraphicsDevice> graphics;  ///< A window to draw in, in place of the headless screen.
};

/// The game logged an error, or could not do what was asked of it.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A button to be tapped did not come within reach.
struct Unreachable : PlayFailure {
    using PlayFailure::PlayFailure;
};

/// What was waited for did not come.
struct Stall : PlayFailure {
    using PlayFailure::PlayFailure;
};

/// The real game without a window, at a fixed frame time, worked as a player works it: through the pointer and keys.
/// Every call that runs frames throws a `PlayFailure` at the first logged error. Positions are screen pixels.
class GameDriver {
public:
    explicit GameDriver(const PlayOptions& options = {});

    /// The game starts from its first scene with the first frame, unless one of these has given it something else.
    void LoadScene(const std::string& name);
    void ShowTemplate(const std::string& name);
    void StartEmpty() { hasScene = true; }

    void Frames(int count = 1);
    void Wait(float seconds);

    /// Throws a `Stall` that names `what` when the condition does not hold within the limit.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds = 60);

    /// The buttons and other controls that a tap on their middle would work now.
    std::vector<Ref<Control>> TappableControls() const;
    static Vec2 MiddleOf(const Control& control);

    /// Taps the control of that name, or whose path ends so ("Pause/Close"). It is given a moment to come to rest
    /// within reach; the failure says what is in the way.
    void Tap(const std::string& name);
    void TapAt(Vec2 position);

    /// Presses at the first point, passes through the others taking `framesPerLeg` for each, and releases.
    void Drag(const std::vector<Vec2>& path, int framesPerLeg = 6);
    void TurnWheel(Vec2 position, float notches);
    void Back();
    void Type(const std::string& text);

    void SaveShot(const std::string& file);

    /// Taps the control of that name if a tap would work it at once; false if it would not.
    bool TapIfWithinReach(const std::string& name);

    /// Quits, and will start again on the same profile.
    void Restart();

    /// Ends the game as a player closing its window does: the window loses the focus, and then asks it to quit.
    void CloseWindow();

    /// Ends the game, so that errors on the way out are seen too.
    void Quit();

    float FrameTime() const { return frameTime; }
    std::int64_t FramesRun() const { return framesRun; }

    HeadlessPlatform machine;

    /// Where a gallery run leaves the screenshots of its screens, and the faults that it found on them.
    struct Gallery {
        std::string folder;
        int screens = 0;
        std::vector<std::string> faults;
    };
    std::optional<Gallery> gallery;

    /// When set, each frame is handed to it to be run: for measuring.
    std::function<void(const std::function<void()>& frame)> aroundFrame;

private:
    void Launch();
    void DeliverInput();
    void ThrowLoggedError();

    std::shared_ptr<GraphicsDevice> graphics;
    bool tellStores;
    float frameTime;
    std::int64_t framesRun = 0;
    bool hasScene = false;
    std::optional<std::string> loggedError;
    std::optional<Application> application;
};
