#pragma once

#include <string>

#include "board/level/level_design.h"

class GameDriver;

// The one place that knows through which scene and screens playtest gets into a level.

/// Brings the game to where it can read and start levels, unless it is there already.
void PrepareForLevels(GameDriver& game);

/// Leaves the running level, if any, starts this one, and returns once the player may act.
void StartLevel(GameDriver& game, const LevelDesign& design);

/// The level of the catalogue with that number, or the one in that file of level text or XML.
LevelDesign FindLevel(GameDriver& game, const std::string& numberOrFile);
