#pragma once

#include "engine/platform.h"

/// A clock that only the game's frames move, so that a run is the same on every machine.
class SimulatedClock final : public Clock {
public:
    /// Noon on Wednesday, 10 March 2027: no weekend and no season.
    static constexpr std::int64_t defaultStart = 1'804'680'000'000;

    explicit SimulatedClock(std::int64_t utcMilliseconds = defaultStart, int zoneMinutes = 0)
        : start(utcMilliseconds), zone(zoneMinutes) {}

    /// Changes the date, as a night's sleep does, while no time passes for the game.
    void MoveDate(double seconds) { start += static_cast<std::int64_t>(seconds * 1000); }

    void Tick(double seconds) override { elapsed += seconds; }
    double Elapsed() const override { return elapsed; }
    std::int64_t UtcMilliseconds() const override { return start + static_cast<std::int64_t>(elapsed * 1000); }
    int ZoneOffsetMinutes() const override { return zone; }

private:
    std::int64_t start;
    int zone;
    double elapsed = 0;
};
