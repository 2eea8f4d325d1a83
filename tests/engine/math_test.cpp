/*
 * Checks the limits of interpolation, where clamping and float rounding matter.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

TEST(Math, InterpolationClampsAndReachesItsEndExactly) {
    // Computed as a + (b - a) · t this would give 0, because 0.1 is lost beside 1e8.
    EXPECT_EQ(Lerp(1e8f, 0.1f, 1.0f), 0.1f);
    EXPECT_EQ(Lerp(Vec2(1, 2), Vec2(0.3f, 0.7f), 1.5f), Vec2(0.3f, 0.7f));
    EXPECT_EQ(Lerp(3.0f, 5.0f, -1.0f), 3.0f);
    // The short way from 350 to 10 is 20 degrees, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(MoveTowards(Vec2(0), Vec2(0.3f, 0.4f), 9), Vec2(0.3f, 0.4f));
}
