#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sdl/sdl_graphics.h"

class Application;
union SDL_Event;

/// The game's window on a desktop. It must outlive the application that draws in it.
class Window {
public:
    /// Without a size it is upright and as tall as suits the desktop. Throws when no window can be opened.
    Window(const char* title, std::optional<PixelSize> size);

    void SetIcon(std::string_view imageFile);

    /// The device for the application's platform.
    std::shared_ptr<SdlGraphics> Graphics() const { return graphics; }

    /// Gives the application its input and its frames until it quits or the window is closed; answers the exit status.
    int Run(Application& application);

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Handle(const SDL_Event& event, Application& application);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 MouseToScreen(int x, int y) const;
    bool IsOutOfSight() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::shared_ptr<SdlGraphics> graphics;
    std::optional<std::int64_t> finger;  // the one that the game follows
};
