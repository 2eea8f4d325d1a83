#pragma once

#include <string>

/// A level of four colours on a 6 x 6 board, on which swapping (2, 2) with (2, 3) lines up three reds. Its stars are
/// low, so that any win earns all three. `more` follows the grid, such as a tutorial.
inline std::string ThreeRedsLevel(const std::string& goal = "colors r=3", int moves = 8, const std::string& more = "") {
    return "moves: " + std::to_string(moves) + "\ncolors: r g b y\ngoal: " + goal + R"(
stars: 10 20 30

g b y g b y
y g b y g b
b y r b y g
g r b r b y
y g b y g b
b y g b y g)" +
           more;
}
