/*
 * Drives the game by script, by hand and by random play, and checks that trouble ends in an
 * exception: a failed command or a logged error as a PlayFailure, a dead end as a Stall.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/log.h"
#include "playtest/game_driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

TEST(Playtest, FailsWithTheLineAndTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"tap Nothing", "test.play:2: tap Nothing: the button \"Nothing\" is not there"},
        {"tap Locked", "is locked"},
        {"show KitPopup\ntap Buttons/Teal", "is covered by Shown/KitPopup/Dimmer"},
        {"until Nothing", "stalled"},
        {"expect page is Map", "it is \"Controls\""},
        {"expect pgae is Map", "no such field"},
        {"drag 1 2", "expected \"drag X Y X Y\""},
        {"wait soon", "soon"},
        {"dance  # merrily", "unknown command \"dance\""},
    };
    for (const auto& [lines, reason] : cases) {
        const auto play = [&] {
            GameDriver game;
            std::istringstream script("scene KitGallery\n" + lines);
            std::ostringstream out;
            RunScript(game, script, "test.play", out);
        };
        EXPECT_THAT(play, testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(reason)));
    }
}

TEST(Playtest, FailsOnALoggedErrorAlsoAfterARestart) {
    GameDriver game;
    // Restarting before the error shows that the driver still listens to the log afterwards.
    game.Restart();
    game.StartEmpty();
    Log::Error("Something broke");
    // The error is raised by the next frame, not by the call that logs it.
    EXPECT_THROW(game.Frames(), PlayFailure);
}

TEST(Playtest, TheMonkeyReportsADeadEnd) {
    GameDriver game;
    game.StartEmpty();
    std::ostringstream out;
    // An empty scene offers the monkey nothing to do.
    EXPECT_THROW(RunMonkey(game, 1, 20'000, out), Stall);
}
