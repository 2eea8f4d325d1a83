#include <gtest/gtest.h>

#include "board/level/level_design.h"
#include "level_screen/score_bar.h"

namespace {

struct MarkerCase {
    int first, second, third;
    float gap;
    float expected[3];
};

TEST(ScoreBarMarkers, StandAtTheirScoresUnlessTooCloseAndThenGiveWayTowardsTheStart) {
    const MarkerCase cases[] = {
        {500, 1000, 2000, 0.2f, {0.25f, 0.5f, 1}},   // far apart: each at its score
        {750, 2700, 2850, 0.2f, {0.263f, 0.8f, 1}},  // second close under the third
        {1700, 1800, 2000, 0.2f, {0.6f, 0.8f, 1}},   // both close: the first gives way as well
        {100, 150, 200, 0.4f, {0.2f, 0.6f, 1}},      // a wide gap: the first is pushed furthest
        {0, 0, 0, 0.2f, {0, 0, 0}},                  // no scores at all
    };
    for (const MarkerCase& c : cases) {
        LevelDesign design;
        design.firstStarScore = c.first;
        design.secondStarScore = c.second;
        design.thirdStarScore = c.third;
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " " << c.third);
        const StarType stars[] = {StarType::First, StarType::Second, StarType::Third};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ScoreStarPlaceholder::Share(design, stars[i], c.gap), c.expected[i], 1e-3f);
    }
}

}  // namespace
