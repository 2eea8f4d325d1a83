#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

/// `Back` is Escape on a desktop; `Home` and `Menu` are a phone's keys.
enum class Key { Back, Home, Menu, Backspace, Enter };

enum class TouchPhase { Began, Moved, Stationary, Ended };

enum class PointerDevice { Mouse, Finger };

/// What the player does in this frame. Positions are pixels of the game's screen, from its bottom left corner.
///
/// The game follows one pointer: the left mouse button or the first finger. A finger also counts as the mouse, so
/// code that does not care which it is reads the mouse alone.
class Input {
public:
    static Vec2 MousePosition();
    static bool MouseDown();  ///< The button went down in this frame.
    static bool MouseHeld();  ///< True from the frame of the press until, but not in, the frame of the release.
    static bool MouseUp();
    static float Wheel();  ///< Notches turned in this frame, positive away from the player.

    /// 0 or 1. A touch is still counted in the frame in which it ends.
    static int TouchCount();
    static TouchPhase FirstTouchPhase();
    static Vec2 FirstTouchPosition() { return MousePosition(); }

    static bool KeyDown(Key key);
    static const std::string& TypedText();  ///< UTF-8

    /// While this has listeners they get the back key, and `KeyDown` does not: for what lies over all pages.
    static Event<>& BackInterceptors();

    /// The platform, or a test in its place, reports events at any time. They are queued and spread over as many
    /// frames as it takes for the game to see each press, the place it was dragged to, and its release.
    static void QueuePress(Vec2 position, PointerDevice device = PointerDevice::Mouse);
    static void QueueMove(Vec2 position);
    static void QueueRelease(Vec2 position);
    static void QueueWheel(float notches);
    static void QueueKey(Key key);
    static void QueueText(std::string text);
    static bool HasQueuedEvents();

    /// Takes this frame's events from the queue. The application calls it first thing in a frame.
    static void BeginFrame();
};
