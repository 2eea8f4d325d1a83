#pragma once

#include <cstdint>

/// A small generator that gives the same numbers with every compiler and library. Whatever is only decoration owns
/// one, so that it does not disturb the play.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();

    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);

    /// Both bounds are included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    float Value();

private:
    std::uint64_t state;
};

/// The game's source of chance. The platform seeds it: anew for every run, or with a given number for a replay.
namespace Random {

void Seed(std::uint64_t seed);

/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);

/// Both bounds are included.
float Range(float min, float max);

/// 0 to 1.
float Value();

}  // namespace Random
