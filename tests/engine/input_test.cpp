/*
 * Queues input faster than frames consume it and checks that it is dealt out over several frames,
 * so that code polling once a frame misses no press, release or key and sees them in order.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

TEST(Input, SpreadsAFlickWithinOneFrameOverPressDragAndRelease) {
    TestApp app;
    Input::QueuePress({10, 10}, PointerDevice::Finger);
    Input::QueueMove({40, 10});
    Input::QueueRelease({90, 10});

    const struct {
        TouchPhase phase;
        // The move to 40 and the release point 90 fall into one Moved frame, so the drag shows its
        // full length before the touch ends. The touch still counts in its Ended frame and is gone
        // in the one after.
        float x;
        bool held;
    } frames[] = {{TouchPhase::Began, 10, true}, {TouchPhase::Moved, 90, true}, {TouchPhase::Ended, 90, false}};
    for (const auto& frame : frames) {
        app.Frames();
        EXPECT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::FirstTouchPhase(), frame.phase);
        EXPECT_EQ(Input::MousePosition().x, frame.x);
        EXPECT_EQ(Input::MouseHeld(), frame.held);
    }
    app.Frames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MouseUp());
}

TEST(Input, LosesNoKeyAndKeepsKeysAndTextInOrder) {
    TestApp app;
    Input::QueueText("a");
    Input::QueueText("b");
    Input::QueueKey(Key::Backspace);
    Input::QueueKey(Key::Backspace);
    Input::QueueText("c");

    std::string seen;
    // Neighbouring texts join in one frame. A key after text, text after a key and a repeated key
    // each wait for the next frame, since a single frame could not show their order or number.
    while (Input::HasQueuedEvents()) {
        app.Frames();
        seen += (Input::KeyDown(Key::Backspace) ? "<" : "") + Input::TypedText() + "|";
    }
    EXPECT_EQ(seen, "ab|<|<|c|");
}
