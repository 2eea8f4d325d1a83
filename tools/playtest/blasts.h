#pragma once

#include <vector>

#include "board/item_color.h"
#include "core/grid/int2.h"

class IChip;
class MatchClickRule;
class Slot;

/// What the bots expect a bomb to clear, so that they weigh a bomb by the goals' cells that it takes. It reads the
/// bombs' own shapes and passes over what would stop them; it is an estimate, never a rule of the game.

/// The cells that a bomb of that kind clears from `at`, the cell itself included. A colour bomb strikes `color`.
std::vector<int2> BlastAt(const IChip& kind, int2 at, ItemColor color);

/// The cells that a tap on the bomb in `cell` clears: its own blast, or the blast of the mix that it makes with a
/// neighbour. The second answer tells whether it mixes.
std::pair<std::vector<int2>, bool> TapBlast(const MatchClickRule& rule, const Slot& cell);
