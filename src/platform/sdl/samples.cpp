/*
 * Resamples stereo sound by blending neighbouring frames, and limits a mix with a gain that falls
 * at once and recovers slowly.
 */
#include "platform/sdl/samples.h"

#include <algorithm>

#include "engine/base/math.h"

std::vector<float> Repitched(std::span<const float> samples, double pitch) {
    if (pitch == 1) return {samples.begin(), samples.end()};
    const std::size_t frames = samples.size() / stereo;
    std::vector<float> result;
    // The last frame has no successor to blend with and is left out: 4 frames at pitch 2 give
    // positions 0 and 2. `pitch` must be above 0 for the loop to advance.
    for (double position = 0; position + 1 < static_cast<double>(frames); position += pitch) {
        const auto frame = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(frame));
        for (int side = 0; side < stereo; ++side)
            result.push_back(Lerp(samples[frame * stereo + side], samples[(frame + 1) * stereo + side], between));
    }
    return result;
}

void Limiter::Process(std::span<float> samples) {
    constexpr float ceiling = 0.95f;
    constexpr float recovery = 1.0f / 20000;  // per sample: back to full in about a quarter of a second
    for (float& sample : samples) {
        gain = std::min(1.0f, gain + recovery);
        // At gain 1 a sample of 1.9 sets the gain to 0.5 and comes out as 0.95.
        if (std::abs(sample) * gain > ceiling) gain = ceiling / std::abs(sample);
        sample *= gain;
    }
}
