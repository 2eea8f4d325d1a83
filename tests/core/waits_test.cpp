/*
 * Steps the app through frames of a chosen length and checks when timed access is granted and how
 * a single false frame restarts a delayed wait.
 */
#include "core/utils/waits.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

Routine Await(Wait wait) {
    co_await wait;
}

}  // namespace

TEST(DelayedAccess, GrantsOncePerDelay) {
    TestApp app;
    app.frameTime = 0.03f;
    DelayedAccess access(0.05f, true);
    std::string granted;
    for (int i = 0; i < 6; ++i, app.Frames()) granted += access.GetAccess() ? 'y' : '-';
    // The calls come at 0, 0.03, 0.06 and so on: 0.06 is the first past 0.05, and counting
    // restarts there, so 0.12 is next.
    EXPECT_EQ(granted, "--y-y-");
    access.ResetTimer();
    access.Break();
    EXPECT_TRUE(access.GetAccess());
}

TEST(WaitWithDelay, StartsOverAfterOneFalseFrame) {
    TestApp app;
    bool calm = true;
    const auto waiter = StartTask(Await(WaitWithDelay([&] { return calm; }, 0.5f)));
    app.Run(0.4f);
    calm = false;
    app.Frames();
    calm = true;
    app.Run(0.4f);
    EXPECT_TRUE(waiter.IsRunning());
    app.Run(0.2f);
    EXPECT_FALSE(waiter.IsRunning());
}
