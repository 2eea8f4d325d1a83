#pragma once

#include <iosfwd>
#include <string>

struct PlayOptions;

struct BenchOptions {
    std::string file;  ///< a level text or XML in place of the bench's own busy 9 x 9 board
    bool json = false;
};

/// Measures the whole game, its HUD up, while the bot plays a level, and prints the figures. Drawing is measured in a
/// real window; where none can be opened, those figures are null.
void RunBench(const PlayOptions& options, const BenchOptions& bench, std::ostream& out);
