#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/grid/int2.h"
#include "engine/base/math.h"

/// Tells when the level has nothing left to do but wait for the player. Ask it once a frame: the loop passes through
/// moments that look like rest, so the board must have been still for a few frames.
class RestWatch {
public:
    bool IsAtRest();

private:
    int stillFrames = 0;
    std::optional<Vec2> lastPlace;  ///< of the board on the screen
};

/// Whether the level is won, lost, left, or offering more moves.
bool IsLevelOver();

/// What stands in that cell, as a level text would write it. Generators are left out, and a big object shows in its
/// anchor cell only.
std::string CellWord(int2 position);

/// The words of the whole board, the top row first.
std::vector<std::string> BoardRows();

/// The middle of that cell, in screen pixels.
Vec2 CellOnScreen(int2 position);
