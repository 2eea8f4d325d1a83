#pragma once

#include <cstdint>
#include <iosfwd>

class GameDriver;

/// Taps, drags, types and backs at random for that many frames, and then prints where it has been.
/// Throws a `Stall` when nothing that it does has changed anything for minutes.
void RunMonkey(GameDriver& game, std::uint64_t seed, std::int64_t frames, std::ostream& out);
