#pragma once

#include <vector>

#include "core/random/urandom.h"
#include "core/utils/collections.h"

/// Random elements and orders. Without a `URandom` they draw from the engine's unseeded source.
namespace Velmora::GameCore {

namespace RandomExtensions {

/// `length` distinct numbers below `max`; zeros once those run out.
std::vector<int> GetRandomInt(int min, int max, int length);

/// `length` elements without repetition. It scrambles `input`, and throws when that is too short.
std::vector<int> GetRandomOrderWithSource(std::vector<int>& input, int length);

/// 0..count-1, or -1 when `count` is zero.
int GetRandomIndex(int count);

/// An empty value for an empty collection.
template <class Collection>
Utils::ElementOf<Collection> GetRandom(const Collection& collection) {
    const int index = GetRandomIndex(static_cast<int>(collection.size()));
    return index < 0 ? Utils::ElementOf<Collection>{} : *std::next(collection.begin(), index);
}

}  // namespace RandomExtensions

namespace Utils {

using RandomExtensions::GetRandom;

template <class Collection>
ElementOf<Collection> GetRandom(const Collection& collection, URandom& random, URandom::Key key = {}) {
    return random.ValueRange(key, ToList(collection));
}

/// `count` distinct elements, in the order in which they stand; all of them when there are no more than that.
template <class Collection>
std::vector<ElementOf<Collection>> GetRandom(const Collection& collection, int count) {
    std::vector<ElementOf<Collection>> picked;
    int left = static_cast<int>(collection.size());
    for (const auto& element : collection)
        if (RandomExtensions::GetRandomIndex(left--) < count - std::ssize(picked)) picked.push_back(element);
    return picked;
}

/// A random order in which every element leaves its place.
template <class Collection>
auto Unsort(const Collection& collection, URandom* random = nullptr) {
    auto list = ToList(collection);
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[random ? random->Range(0, i - 1) : RandomExtensions::GetRandomIndex(i)]);
    if constexpr (requires { typename Collection::mapped_type; })
        return ToDictionary(list);
    else
        return list;
}

}  // namespace Utils
}  // namespace Velmora::GameCore

namespace RandomExtensions = Velmora::GameCore::RandomExtensions;
