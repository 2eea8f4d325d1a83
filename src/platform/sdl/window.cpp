/*
 * Opens the game's window and runs the main loop. Each round handles the waiting SDL events,
 * turning them into input, pauses or a request to quit, then advances the application, draws,
 * presents and sleeps until the next frame is due. While the window is minimised or hidden, the
 * loop waits for events and draws nothing. Pointer positions go through the graphics' viewport, so
 * that mouse and finger share the game's coordinates.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "platform/imaging/sdl_handle.h"

namespace {

constexpr PixelSize usualSize{540, 960};
constexpr PixelSize smallestSize{216, 384};
constexpr float shareOfDesktopHeight = 0.9f;
constexpr int fallbackFrameRate = 60;

PixelSize SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return usualSize;
    // The smaller ratio wins, so the window fits both ways and keeps its shape. A usable area of
    // 1920 by 1080 gives a scale of 1.0125 and a window of 547 by 972.
    const float scale =
        std::min(desktop.h * shareOfDesktopHeight / usualSize.height, static_cast<float>(desktop.w) / usualSize.width);
    return {RoundToInt(usualSize.width * scale), RoundToInt(usualSize.height * scale)};
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    // Tested before the repeat check, so a held Backspace goes on deleting while other held keys
    // count once.
    if (event.keysym.sym == SDLK_BACKSPACE) return Key::Backspace;
    if (event.repeat != 0u) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_AC_HOME:
            return Key::Home;
        case SDLK_MENU:
            return Key::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

/// Measures frames, and sleeps off what is left of each where waiting for the display has not used it up.
class Pace {
public:
    /// Answers the seconds since the last frame began.
    float BeginFrame() {
        const Moment now = std::chrono::steady_clock::now();
        // `exchange` stores the new start and hands back the old one, so no time is lost between
        // two measurements.
        return std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
    }

    void Sleep(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        // Counting from the last due time, not from now, keeps small oversleeps from adding up.
        // After a frame longer than its period, `due` becomes the present, so later frames are not
        // rushed to catch up. `framesPerSecond` must be above 0.
        due = std::max(due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }

private:
    using Moment = std::chrono::steady_clock::time_point;

    Moment frameStart = std::chrono::steady_clock::now();
    // Initialised from `frameStart`, which must stay declared before it.
    Moment due = frameStart;
};

}  // namespace

Window::Video::Video() {
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // a player may ponder a move for long
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title, std::optional<PixelSize> size) : window(nullptr, SDL_DestroyWindow) {
    // The default size asks SDL for the desktop's bounds, so video has to be initialised by now.
    const auto [width, height] = size ? *size : SizeForDesktop();
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), smallestSize.width, smallestSize.height);
    // The renderer belongs to this window and has to be released before it.
    graphics = std::make_shared<SdlGraphics>(window.get());
}

void Window::SetIcon(std::string_view imageFile) {
    // SDL reads the bytes in place, and the picture is decoded before this returns, so `imageFile`
    // need only last for the call. `SDL_TRUE` lets the loader close the stream.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> icon(
        IMG_Load_RW(SDL_RWFromConstMem(imageFile.data(), static_cast<int>(imageFile.size())), SDL_TRUE));
    // An unreadable picture is no error: the window just keeps its usual icon.
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

int Window::Run(Application& application) {
    Pace pace;
    while (!application.QuitRequest()) {
        // With a null argument the event stays in the queue, so the loop below still handles it.
        if (IsOutOfSight()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, application);
        if (application.QuitRequest()) break;  // not a frame more once the window is closed
        // Frames are not begun out of sight, so the first one afterwards is given the whole time
        // away as its length.
        if (IsOutOfSight()) continue;

        // Fitted before the application's frame, so that its layout and the drawing see the same
        // size.
        graphics->FitWindow();
        application.Frame(pace.BeginFrame());
        Renderer::Current().DrawFrame();
        graphics->Present();
        // Adds no wait when `Present` has already waited for the display that long. A target of 0
        // or less means the fallback, which also keeps `Sleep` from dividing by zero.
        pace.Sleep(Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : fallbackFrameRate);
    }
    // Closed, the game goes from the desktop at once: the last save, which waits for the disk, the scenes' teardown and
    // the sound device's close happen after this, out of sight.
    SDL_HideWindow(window.get());
    // Both ways out of the loop require a quit request, so there is a value to read.
    return *application.QuitRequest();
}

bool Window::IsOutOfSight() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0u;
}

void Window::Handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: {
            application.RequestQuit();
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application.SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) application.SetPaused(false);
            return;
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key)) Input::QueueKey(*key);
            return;
        case SDL_TEXTINPUT: {
            // The text sits in a fixed array, and only the part before its terminator is copied.
            Input::QueueText(std::string(std::begin(event.text.text), std::ranges::find(event.text.text, '\0')));
            return;
        }
        case SDL_MOUSEWHEEL: {
            // The precise value keeps the fractions of a step that smooth wheels and touchpads
            // report.
            Input::QueueWheel(event.wheel.preciseY);
            return;
        }
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            HandleMouse(event);
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            HandleFinger(event);
            return;
        }
        default:
            return;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    // While a finger is down it alone steers the pointer, so a mouse cannot move or release its
    // press.
    if (finger) return;
    if (event.type == SDL_MOUSEMOTION) {
        Input::QueueMove(MouseToScreen(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MouseToScreen(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::QueuePress(position);
        return;
    }
    Input::QueueRelease(position);
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Its coordinates are shares of the pad, not of the window.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
    const Vec2 position = graphics->ToScreen({touch.x, touch.y});
    // The first finger down is followed until it lifts. A second one fails this test, then the
    // comparison of ids below, and is ignored.
    if (event.type == SDL_FINGERDOWN && !finger) {
        finger = touch.fingerId;
        Input::QueuePress(position, PointerDevice::Finger);
        return;
    }
    // An empty `finger` equals no id, so movements without a tracked press also stop here.
    if (finger != touch.fingerId) return;
    if (event.type != SDL_FINGERUP) {
        Input::QueueMove(position);
        return;
    }
    // Frees the place for the next finger and lets the mouse through again.
    finger.reset();
    Input::QueueRelease(position);
}

// On a dense display the mouse counts in points, of which the window has fewer than pixels.
Vec2 Window::MouseToScreen(int x, int y) const {
    PixelSize points;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    // Half a point is added to aim at the middle: in a window 100 points wide, x = 0 becomes 0.005
    // and x = 99 becomes 0.995. As a share, the position no longer depends on the display's
    // density.
    return graphics->ToScreen((Vec2(x, y) + 0.5f) / Vec2(points.width, points.height));
}
