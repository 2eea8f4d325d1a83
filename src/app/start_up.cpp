/*
 * Opens the game's first scene, and checks a window size given as text; the two functions share no
 * state. StartGame needs an Application to exist already, as main makes sure by building one just
 * before the call.
 */
#include "app/start_up.h"

#include <algorithm>

#include "core/content/content.h"
#include "engine/data/parse.h"
#include "engine/scene/scenes.h"

void StartGame() {
    Scenes::Load("Logo");
    Content::StartRuntime();
}

PixelSize ParseScreenSize(std::string_view text) {
    constexpr int shortestSide = 64;
    constexpr int longestSide = 8192;
    const std::vector<std::string_view> sides = Split(text, "x");
    // Text that does not split into two sides is left for the range check below to refuse.
    // "540x960" passes with sides of 540 and 960, "63x900" throws, and 64 and 8192 themselves are
    // accepted.
    const PixelSize size = sides.size() == 2 ? PixelSize{ParseInt(sides[0]), ParseInt(sides[1])} : PixelSize{};
    if (std::min(size.width, size.height) < shortestSide || std::max(size.width, size.height) > longestSide) {
        ThrowUnexpected(text, "a screen size such as 540x960");
    }
    return size;
}
