#pragma once

/// Takes the fruit and the monkeys that have reached an exit off the board, while the swap rule waits for a move.
class IngredientHolderExtension {
public:
    /// True when at least one has left: the loop then goes back to Matching, and the board refills.
    static bool CheckIngredientsInHolder();
};
