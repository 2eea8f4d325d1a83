/*
 * Draws without repetition from a shrinking pool: the last live element overwrites the drawn slot,
 * then drops out of range.
 */
#include "core/random/picks.h"

#include <numeric>

#include "engine/base/random.h"

namespace Velmora::GameCore::RandomExtensions {

std::vector<int> GetRandomInt(int min, int max, int length) {
    std::vector<int> pool(std::max(max, 0));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> result(std::max(length, 0));
    for (int i = 0, top = max - 1; i < length && top >= 0; ++i, --top) {
        // The lower limit sinks with top: for min 3 and max 5 the slots are 3 or 4, then 3, then
        // 2, 1 and 0.
        const int drawn = Random::Range(std::clamp(min, 0, top), top + 1);
        result[i] = pool[drawn];
        pool[drawn] = pool[top];
    }
    return result;
}

std::vector<int> GetRandomOrderWithSource(std::vector<int>& input, int length) {
    if (length > std::ssize(input)) throw std::out_of_range("Cannot draw more elements than there are");
    std::vector<int> result;
    // The check above keeps left at 1 or more for each draw, so the index is never -1.
    for (int left = static_cast<int>(input.size()); std::ssize(result) < length; --left) {
        const int drawn = GetRandomIndex(left);
        result.push_back(input[drawn]);
        input[drawn] = input[left - 1];
    }
    return result;
}

int GetRandomIndex(int count) {
    return count > 0 ? Random::Range(0, count) : -1;
}

}  // namespace Velmora::GameCore::RandomExtensions
