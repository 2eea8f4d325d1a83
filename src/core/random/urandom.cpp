/*
 * Runs a linear congruential generator. Unkeyed draws advance last, so their order matters; keyed
 * ones take one step from seed with a factor hashed from the key. Value scales the state to a
 * fraction, on which the ranges and weighted picks build.
 */
#include "core/random/urandom.h"

#include <cmath>
#include <limits>

#include "core/utils/text.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"

namespace Velmora::GameCore {
namespace {

constexpr uint64_t a = 1664525;
constexpr uint64_t c = 1013904223;
constexpr int64_t m = int64_t{1} << 32;

/// Computed unsigned so that the product wraps; the remainder is signed and keeps the dividend's sign.
int64_t Step(int64_t value, int64_t factor = 1) {
    // The cast to signed must stay before the remainder: an unsigned remainder would change the
    // sequence.
    return static_cast<int64_t>(static_cast<uint64_t>(value) * static_cast<uint64_t>(factor) * a + c) % m;
}

}  // namespace

URandom::URandom() : URandom(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {}

URandom& URandom::main() {
    static PerRun<URandom> source;
    return *source;
}

URandom& URandom::staticMain() {
    static PerRun<URandom, 12> source;
    return *source;
}

float URandom::Value(Key key) {
    // The state 2^32 - 1 rounds up to 2^32 as a float, so exactly 1 can come out.
    return std::abs(static_cast<float>(Evaluate(last, key)) * 0x1p-32f);
}

int URandom::Range(int min, int max, Key key) {
    const IntRange range(min, max);
    const auto lower = static_cast<float>(range.Min());
    // The added 1 gives the top bound its share: for 1..3, a value of 0.9 gives floor(3.7) = 3. It
    // is added in 64 bits because max may be the largest int.
    const auto upper = static_cast<float>(int64_t{range.Max()} + 1);
    const auto drawn = static_cast<int64_t>(std::floor(lower + (upper - lower) * Value(key)));
    // A value of 1 would give 4 for 1..3; the clamp brings it back to 3.
    return static_cast<int>(std::clamp<int64_t>(drawn, range.Min(), range.Max()));
}

float URandom::Range(float min, float max, Key key) {
    return std::min(min, max) + std::abs(max - min) * Value(key);
}

void URandom::InvokeCase(const Case& choice, Key key) {
    if (const auto action = ValueByProbability(choice.events, key)) action();
}

int64_t URandom::Evaluate(int64_t current, Key key) {
    if (key) return Step(seed, GetCode(*key));
    last = Step(current);
    return last;
}

int64_t URandom::GetCode(std::string_view key) {
    auto code = static_cast<int64_t>(c);
    // A zero factor would wipe out the code built so far, so -1 replaces it.
    for (const char16_t unit : Utils::ToUtf16(key)) code = Step(code, unit == 0 ? -1 : unit);
    return code;
}

}  // namespace Velmora::GameCore
