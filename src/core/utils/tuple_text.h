#pragma once

#include <string_view>
#include <vector>

/// Reads the bracketed tuples, such as "(3, -1)", in which level files write coordinates and ranges.
struct TupleSyntax {
    std::string_view typeName;  ///< for the error message
    int size = 2;
    bool allowMinus = false;
    bool allowBlanks = false;  ///< after a comma only

    /// Both read the first well-formed tuple anywhere in the text. They throw `std::invalid_argument` when there is
    /// none and `std::out_of_range` when a number does not fit.
    std::vector<int> ReadInts(std::string_view text) const;
    std::vector<float> ReadFloats(std::string_view text) const;
};
