#pragma once

#include "rules/session/session_info.h"

/// Gives every content of the design that has no colour yet one that the rule likes among its neighbours, and then
/// turns the colours of all chips and blockers into the gems that the mask has for them.
void GenerateColors(LevelDesign& design, const ColorMask& mask, LevelRule& rule);
