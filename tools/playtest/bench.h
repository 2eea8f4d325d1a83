#pragma once

#include <iosfwd>

struct PlayOptions;

/// Measures the game while the bot plays a 9 x 9 board, and prints the figures. Drawing is measured in a real window;
/// where none can be opened, those figures are null.
void RunBench(const PlayOptions& options, bool json, std::ostream& out);
