#pragma once

#include <cstdint>
#include <vector>

#include "core/grid/int2.h"
#include "engine/base/random.h"

class GameDriver;

/// The cells that a finger passes through in one move: one for a tap, two for a swap, more for a chain.
using Gesture = std::vector<int2>;

/// A move that is open to the player.
struct Option {
    Gesture gesture;
    std::vector<int2> cleared;  ///< the cells that it hits at once
    int size = 0;               ///< what it is worth whatever the goals: its chips, and more for a bomb
};

/// Makes the gesture with the pointer.
void Perform(GameDriver& game, const Gesture& gesture);

/// Runs until the level waits for a move and takes input, or is over.
void Settle(GameDriver& game);

/// A fair player with no foresight: it makes the move that does most for the open goals right now. It asks the goals
/// what a cell is worth, so a new goal needs nothing here; a new rule needs a row in bot.cpp that lists its options.
class Bot {
public:
    Bot(GameDriver& driver, std::uint64_t seed) : game(driver), chance(seed) {}

    /// Throws a `Stall` when the level stops moving or keeps refusing its moves.
    void PlayToTheEnd();
    /// The moves that were left after its last one, before any bonus used them up.
    int MovesSpared() const { return movesSpared; }

private:
    Gesture Choose();

    GameDriver& game;
    int movesSpared = 0;
    RandomStream chance;  ///< its own, so that thinking does not change what falls
};
