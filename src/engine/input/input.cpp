/*
 * Collects input events in a queue and shows them frame by frame. The Queue methods only append;
 * BeginFrame clears what lasted one frame, then takes events from the front until one would hide
 * something, and leaves the rest for later frames. The getters read the resulting state, so
 * BeginFrame has to run before them in each frame.
 */
#include "engine/input/input.h"

#include <deque>
#include <optional>
#include <utility>

#include "engine/base/per_run.h"

namespace {

struct QueuedEvent {
    enum class Kind { Press, Move, Release, Wheel, Key, Text };

    Kind kind;
    Vec2 position{0};
    PointerDevice device = PointerDevice::Mouse;
    float notches = 0;
    Key key = Key::Back;
    std::string text;
};

using Kind = QueuedEvent::Kind;

/// What lasts for one frame only.
struct Changes {
    bool pressed = false;
    bool moved = false;
    bool released = false;
    float wheel = 0;
    std::optional<Key> key;
    std::string text;
};

struct State {
    std::deque<QueuedEvent> queue;
    Vec2 position{0};
    PointerDevice device = PointerDevice::Mouse;
    bool held = false;
    Changes frame;
    Event<> backInterceptors;

    /// Whether taking the event now would hide something that this frame has to show.
    bool MustWait(const QueuedEvent& event) const {
        // A press, a release or a key closes the frame to further events. A press and release
        // queued together thus show in two frames, and MouseDown is seen before MouseUp.
        if (frame.pressed || frame.released || frame.key) return true;
        // The end of a drag is shown as movement while still held, and the release follows a frame
        // later.
        if (event.kind == Kind::Release) return held && frame.moved;
        // Text typed before a key can be read a frame before that key shows.
        return event.kind == Kind::Key && !frame.text.empty();
    }

    void Take(const QueuedEvent& event) {
        switch (event.kind) {
            case Kind::Press:
                if (held) break;
                position = event.position;
                device = event.device;
                held = frame.pressed = true;
                break;
            case Kind::Move:
                // The exchange gives the old position, so a move to the same place does not count
                // as movement.
                frame.moved |= std::exchange(position, event.position) != event.position;
                break;
            case Kind::Release:
                // A release with nothing held leaves this false.
                frame.released = std::exchange(held, false);
                break;
            case Kind::Wheel:
                frame.wheel += event.notches;
                break;
            case Kind::Key:
                frame.key = event.key;
                break;
            case Kind::Text:
                frame.text += event.text;
                break;
        }
    }
};

State& Current() {
    static PerRun<State> state;
    return *state;
}

}  // namespace

Vec2 Input::MousePosition() {
    return Current().position;
}

bool Input::MouseDown() {
    return Current().frame.pressed;
}

bool Input::MouseHeld() {
    return Current().held;
}

bool Input::MouseUp() {
    return Current().frame.released;
}

float Input::Wheel() {
    return Current().frame.wheel;
}

// The frame of the release still counts the finger, so that its Ended phase can be read.
int Input::TouchCount() {
    return Current().device == PointerDevice::Finger && (MouseHeld() || MouseUp()) ? 1 : 0;
}

TouchPhase Input::FirstTouchPhase() {
    if (MouseDown()) return TouchPhase::Began;
    // Also the answer when nothing touches the screen, so TouchCount has to be asked first.
    if (!MouseHeld()) return TouchPhase::Ended;
    return Current().frame.moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

bool Input::KeyDown(Key key) {
    return Current().frame.key == key;
}

const std::string& Input::TypedText() {
    return Current().frame.text;
}

Event<>& Input::BackInterceptors() {
    return Current().backInterceptors;
}

void Input::QueuePress(Vec2 position, PointerDevice device) {
    Current().queue.push_back({.kind = Kind::Press, .position = position, .device = device});
}

void Input::QueueMove(Vec2 position) {
    Current().queue.push_back({.kind = Kind::Move, .position = position});
}

// The move goes first, so the position is already that of the release when the release is taken.
void Input::QueueRelease(Vec2 position) {
    QueueMove(position);
    Current().queue.push_back({.kind = Kind::Release});
}

void Input::QueueWheel(float notches) {
    Current().queue.push_back({.kind = Kind::Wheel, .notches = notches});
}

void Input::QueueKey(Key key) {
    Current().queue.push_back({.kind = Kind::Key, .key = key});
}

void Input::QueueText(std::string text) {
    Current().queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

bool Input::HasQueuedEvents() {
    return !Current().queue.empty();
}

void Input::BeginFrame() {
    State& state = Current();
    state.frame = {};
    // Right after the reset nothing has to wait, so at least one queued event is taken each frame
    // and the order is kept.
    while (!state.queue.empty() && !state.MustWait(state.queue.front())) {
        state.Take(state.queue.front());
        state.queue.pop_front();
    }
    if (KeyDown(Key::Back) && state.backInterceptors.HasListeners()) {
        // Cleared before the listeners run, so neither they nor later readers in this frame see
        // the Back key as pressed.
        state.frame.key.reset();
        state.backInterceptors();
    }
}
