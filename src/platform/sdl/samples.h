#pragma once

#include <span>
#include <vector>

/// Samples come in pairs, left and right, with full scale at 1.
inline constexpr int stereo = 2;

/// The same sound played `pitch` times as fast.
std::vector<float> Repitched(std::span<const float> samples, double pitch);

/// Turns the mix down for as long as a pile-up of blasts would clip, and leaves everything quieter untouched.
class Limiter {
public:
    void Process(std::span<float> samples);

private:
    float gain = 1;
};
