#include "engine/base/random.h"

#include "engine/base/per_run.h"

// A counter with a strong mix of its bits: neighbouring seeds give unrelated sequences.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Value() {
    constexpr std::uint64_t steps = (1 << 24) - 1;  // as many as a float holds exactly
    return static_cast<float>(Next() & steps) / steps;
}

namespace Random {
namespace {
PerRun<RandomStream> stream;
}

void Seed(std::uint64_t seed) {
    stream = RandomStream(seed);
}

int Range(int min, int max) {
    return stream->Range(min, max);
}

float Range(float min, float max) {
    return stream->Range(min, max);
}

float Value() {
    return stream->Value();
}

}  // namespace Random
