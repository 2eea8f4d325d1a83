/*
 * Checks how the drawing area fits a window: a height of 1080 allows a width of 810, leaving (1920
 * - 810) / 2 = 555 at the side.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_graphics.h"

TEST(Viewport, FillsAnUprightWindowAndIsLetterboxedInAnyOther) {
    const std::pair<PixelSize, Viewport> cases[] = {
        {{540, 960}, {0, 0, {540, 960}}},
        {{1920, 1080}, {555, 0, {810, 1080}}},
        {{300, 1000}, {0, 150, {300, 700}}},
        {{0, 0}, {0, 0, {1, 1}}},
    };
    for (const auto& [window, viewport] : cases) EXPECT_EQ(Viewport::Within(window), viewport) << window.width;
}
