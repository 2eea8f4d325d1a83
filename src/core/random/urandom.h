#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/random/ranges.h"

namespace Velmora::GameCore {

/// The reproducible random source: a level's colours follow from its seed through this class, so its arithmetic must
/// never change. A draw with a key depends on the seed and the key alone and leaves the unkeyed sequence untouched.
class URandom {
public:
    using Key = std::optional<std::string_view>;

    template <class T>
    struct Event {
        T info;
        float probability = 0;  ///< a weight: they need not add up to 1
    };

    struct Case {
        std::vector<Event<std::function<void()>>> events;
    };

    URandom(int64_t seed, int64_t last) : seed(seed), last(last) {}
    explicit URandom(int64_t seed) : URandom(seed, seed) {}
    /// Takes its seed from the engine's unseeded source.
    URandom();

    /// Two sources shared by the whole run: one with a random seed, one with the seed 12.
    static URandom& main();
    static URandom& staticMain();

    /// 0..1, both included.
    float Value(Key key = {});
    bool Chance(float probability, Key key = {}) { return Value(key) < probability; }
    int Sign(Key key = {}) { return Value(key) > 0.5f ? 1 : -1; }

    /// The bounds may come in either order and both can be drawn, unlike with `Random::Range`.
    int Range(int min, int max, Key key = {});
    float Range(float min, float max, Key key = {});
    int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }
    float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }

    /// The picks give an empty value when there is nothing to pick.
    template <class T>
    T ValueRange(Key key, const std::vector<T>& values) {
        return values.empty() ? T{} : values[Range(0, static_cast<int>(values.size()) - 1, key)];
    }

    /// A single event is picked without a draw.
    template <class T>
    T ValueByProbability(const std::vector<Event<T>>& events, Key key = {}) {
        if (events.size() == 1) return events.front().info;
        return ValueByWeight(events, [](const Event<T>& event) { return event.probability; }, key).info;
    }

    template <class Collection, class Weigh>
    typename Collection::value_type ValueByWeight(const Collection& collection, Weigh getWeight, Key key = {}) {
        if (collection.empty()) return {};
        float total = 0;
        for (const auto& element : collection) total += getWeight(element);
        float left = Range(0.0f, total, key);
        for (const auto& element : collection) {
            left -= getWeight(element);
            if (left <= 0) return element;
        }
        return {};
    }

    void InvokeCase(const Case& choice, Key key = {});

    URandom NewRandom(Key key = {}) { return URandom(Seed(key)); }
    int64_t Seed(Key key = {}) { return Evaluate(last, key); }
    /// One step of the generator, within ±(2^32 - 1). Only a step without a key moves `last`.
    int64_t Evaluate(int64_t current, Key key = {});
    static int64_t GetCode(std::string_view key);

    int64_t seed;
    int64_t last;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::URandom;
