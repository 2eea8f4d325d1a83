#pragma once

#include <functional>

#include <cstdint>
#include <iosfwd>

class GameDriver;

/// Taps, drags, types and backs at random for that many frames, and then prints where it has been.
/// Throws a `Stall` when nothing that it does has changed anything for minutes.
/// `between`, when given, runs after each act: a scene without a map uses it to start its level again.
void RunMonkey(GameDriver& game, std::uint64_t seed, std::int64_t frames, std::ostream& out,
               const std::function<void()>& between = {});
