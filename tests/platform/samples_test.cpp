/*
 * Pins down the resampling of interleaved left and right samples, and a peak limiter.
 */
#include "platform/sdl/samples.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Samples, PitchChangesTheSpeedAndKeepsTheSidesApart) {
    const std::vector<float> ramp{0, 0, 2, -2, 4, -4, 6, -6};
    EXPECT_THAT(Repitched(ramp, 2), ElementsAre(0, 0, 4, -4));
    EXPECT_THAT(Repitched(ramp, 0.5), ElementsAre(0, 0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5));
}

TEST(Samples, TheLimiterHoldsAPileUpBelowFullScaleAndThenLetsGo) {
    std::vector<float> mix(50'000, 0.5f);
    mix[10] = -4;
    Limiter().Process(mix);
    EXPECT_EQ(mix[9], 0.5f);
    EXPECT_GT(mix[10], -1);
    // Both sides share the gain: below a quarter for the peak, it brings 0.5 under 0.125.
    EXPECT_LT(mix[11], 0.2f);
    EXPECT_EQ(mix.back(), 0.5f);
}
