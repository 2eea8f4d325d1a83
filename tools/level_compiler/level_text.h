#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "board/level/level_design.h"

/// A level text that cannot be used. The message reads "file:line: why".
struct LevelTextError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The level that a text describes (see docs/levels.md); a bare grid is enough. It looks templates up, so an
/// application must be running. A file name such as "012.txt" gives the level its number, which is 1 otherwise.
LevelDesign ParseLevelText(std::string_view text, const std::string& fileName = "level");

/// A level for the map: its design, and the picture of its goal.
struct CatalogueLevel {
    LevelDesign design;
    std::string miniGoal;
};

/// Like `ParseLevelText`, and stricter: such a level sets its moves, stars and goals.
CatalogueLevel ParseCatalogueLevel(std::string_view text, const std::string& fileName);

/// How a grid would show a content, with its "color" and "layer": "r", "Hb", "I2".
std::string LevelTextSymbol(const SlotContent& content);
