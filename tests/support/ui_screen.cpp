/*
 * Builds a scene of one canvas and turns canvas places into pixel input. Each press, move, release
 * or key is queued and followed by a frame, so the engine has had a frame to handle it when the
 * call returns.
 */
#include "support/ui_screen.h"

#include <fmt/core.h>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

UiScreen::UiScreen(const std::string& content, PixelSize size) {
    machine.screen->Resize(size);
    Define(R"(<template name="TestScreen"><Canvas/>)" + content + "</template>");
    canvas = Spawn("TestScreen");
    Frames();
}

std::string UiScreen::Edges(const std::string& name) const {
    const Box box = Get<Rect>(name).WorldBox();
    const Vec2 min = canvas->World().LocalPoint(box.min);
    const Vec2 max = canvas->World().LocalPoint(box.max);
    return fmt::format("{} {} {} {}", RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y));
}

void UiScreen::Press(Vec2 place) {
    Input::QueuePress(ToPixels(place));
    Frames();
}

void UiScreen::MoveTo(Vec2 place) {
    Input::QueueMove(ToPixels(place));
    Frames();
}

void UiScreen::Release() {
    // Lets go where the pointer is now, so a MoveTo between Press and Release makes a drag.
    Input::QueueRelease(Input::MousePosition());
    Frames();
}

void UiScreen::Tap(Vec2 place) {
    Press(place);
    Release();
}

void UiScreen::Back() {
    Input::QueueKey(Key::Back);
    Frames();
}

Vec2 UiScreen::ToPixels(Vec2 place) const {
    // The width scales both axes. On a 540 x 960 screen the place (0, 0) gives pixel (270, 480).
    return Screen::Size() * 0.5f + place * Screen::Size().x / Canvas::width;
}
