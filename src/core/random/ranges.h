#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace Velmora::GameCore {

/// From-to, both included. The bounds are kept as given, so `min` may be the larger one.
struct IntRange {
    int min = 0;
    int max = 0;

    constexpr IntRange() = default;
    constexpr IntRange(int min, int max) : min(min), max(max) {}
    constexpr IntRange(int value) : min(value), max(value) {}

    /// Reads the first "(min,max)" in the text: digits only, no sign and no blank. Throws when there is none.
    static IntRange Parse(std::string_view text);
    std::string ToString() const;

    constexpr int Min() const { return std::min(min, max); }
    constexpr int Max() const { return std::max(min, max); }
    constexpr int interval() const { return Max() - Min(); }
    constexpr int count() const { return interval() + 1; }
    constexpr bool IsInRange(int value) const { return value >= Min() && value <= Max(); }
    /// A half goes to the even neighbour.
    int Lerp(float t) const;

    /// Counts from `Min()` up to `Max()`, reading the upper bound afresh at each step.
    struct Iterator {
        long long value;

        int operator*() const { return static_cast<int>(value); }
        void operator++() { ++value; }
        bool operator==(const IntRange* range) const { return value > range->Max(); }
    };
    Iterator begin() const { return {Min()}; }
    const IntRange* end() const { return this; }

    friend constexpr bool operator==(const IntRange&, const IntRange&) = default;
};

struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float min, float max) : min(min), max(max) {}
    constexpr FloatRange(float value) : min(value), max(value) {}

    /// As `IntRange::Parse`, with an optional decimal point.
    static FloatRange Parse(std::string_view text);
    std::string ToString() const;

    float interval() const { return std::abs(max - min); }
    constexpr bool IsInRange(float value) const { return value >= std::min(min, max) && value <= std::max(min, max); }
    float Lerp(float t) const;

    friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::FloatRange;
using Velmora::GameCore::IntRange;
