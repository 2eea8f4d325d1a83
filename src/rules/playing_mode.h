#pragma once

#include <string_view>

/// What a running level is busy with. After a move it goes round Matching and Gravity until nothing more matches, then
/// through Reaction, Shuffle, TargetChecking and ResourceChecking back to Wait, or on to the level's end.
enum class PlayingMode {
    NA = 0,
    Wait = 1,  ///< for the player's move
    Matching = 2,
    Gravity = 3,
    Reaction = 4,
    TargetChecking = 5,
    Shuffle = 6,
    ResourceChecking = 7,  ///< are there moves left?
    Bonus = 8,
    YouWin = 9,
    YouLose = 10,
    Booster = 11,
};

constexpr std::string_view EnumNames(PlayingMode) {
    return "NA Wait Matching Gravity Reaction TargetChecking Shuffle ResourceChecking Bonus YouWin YouLose Booster";
}
