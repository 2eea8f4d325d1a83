#pragma once

#include <string_view>

/// The three score thresholds of a level.
enum class StarType { None = 0, First = 1, Second = 2, Third = 3 };

constexpr std::string_view EnumNames(StarType) {
    return "None First Second Third";
}

struct LevelDesign;

/// The score that wins that star of the level; none for `None`.
int StarScore(const LevelDesign& design, StarType star);
