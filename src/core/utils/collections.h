#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"

/// Look-ups in this file answer an empty value (an absent reference, zero) where there is nothing to find.
/// The random picks are in "core/random/picks.h".
namespace Velmora::GameCore::Utils {

template <class Collection>
using ElementOf = typename Collection::value_type;

template <class Collection, class Predicate>
bool Contains(const Collection& source, Predicate predicate) {
    return std::any_of(source.begin(), source.end(), predicate);
}

template <class Collection, class Predicate>
int Count(const Collection& collection, Predicate filter) {
    return static_cast<int>(std::count_if(collection.begin(), collection.end(), filter));
}

template <class Collection, class Action>
void ForEach(Collection&& collection, Action action) {
    for (auto&& element : std::forward<Collection>(collection)) action(element);
}

/// Whether an element equals `value`.
template <class Collection, class Value>
bool Has(const Collection& collection, const Value& value) {
    return std::find(collection.begin(), collection.end(), value) != collection.end();
}

/// The first element for which the predicate holds.
template <class Collection, class Predicate>
ElementOf<Collection> Find(const Collection& collection, Predicate predicate) {
    const auto found = std::find_if(collection.begin(), collection.end(), predicate);
    return found != collection.end() ? *found : ElementOf<Collection>{};
}

/// The elements for which the predicate holds, in order.
template <class Collection, class Predicate>
std::vector<ElementOf<Collection>> Where(const Collection& collection, Predicate predicate) {
    std::vector<ElementOf<Collection>> kept;
    std::copy_if(collection.begin(), collection.end(), std::back_inserter(kept), predicate);
    return kept;
}

template <class Collection>
    requires(!requires { typename Collection::mapped_type; })
ElementOf<Collection> Get(const Collection& collection, int index) {
    if (index < 0 || index >= std::ssize(collection)) return {};
    return *std::next(collection.begin(), index);
}

/// -1 when the value is not there. An empty array is a mistake and throws.
template <class Collection>
int IndexOf(const Collection& array, const ElementOf<Collection>& value) {
    if (array.empty()) throw std::invalid_argument("Array is null or empty");
    const auto found = std::find(array.begin(), array.end(), value);
    return found != array.end() ? static_cast<int>(found - array.begin()) : -1;
}

/// The first element whose key beats `start` and all the others.
template <class Collection, class GetKey, class Key, class Beats>
ElementOf<Collection> GetBest(const Collection& collection, GetKey getKey, Key start, Beats beats) {
    ElementOf<Collection> best{};
    for (const auto& element : collection) {
        const Key key = getKey(element);
        if (!beats(key, start)) continue;
        start = key;
        best = element;
    }
    return best;
}

/// The first of equals wins. A key at or below the smallest `int` is never chosen.
template <class Collection, class GetKey>
ElementOf<Collection> GetMax(const Collection& collection, GetKey key) {
    using Key = std::common_type_t<int, std::invoke_result_t<GetKey, const ElementOf<Collection>&>>;
    const Key start = std::is_signed_v<Key> ? static_cast<Key>(std::numeric_limits<int>::min()) : 0;
    return GetBest(collection, key, start, [](Key a, Key b) { return a > b; });
}

/// The first of equals wins. The largest value of the key's type is never chosen.
template <class Collection, class GetKey>
ElementOf<Collection> GetMin(const Collection& collection, GetKey key) {
    using Key = std::common_type_t<int, std::invoke_result_t<GetKey, const ElementOf<Collection>&>>;
    return GetBest(collection, key, std::numeric_limits<Key>::max(), [](Key a, Key b) { return a < b; });
}

template <class Collection>
auto ToList(const Collection& sequence) {
    std::vector<std::decay_t<decltype(*sequence.begin())>> list;
    // NOLINTNEXTLINE(performance-inefficient-vector-operation): a sequence such as IntRange knows no size beforehand
    for (const auto& element : sequence) list.push_back(element);
    return list;
}

/// The elements that are a `T`, gathered from nested collections of references too.
template <class T, class Collection>
auto Collect(const Collection& collection) {
    if constexpr (requires { collection.begin()->template As<T>(); }) {
        std::vector<decltype(collection.begin()->template As<T>())> found;
        for (const auto& element : collection)
            if (auto match = element.template As<T>()) found.push_back(match);
        return found;
    } else {
        decltype(Collect<T>(*collection.begin())) found;
        for (const auto& nested : collection)
            for (const auto& match : Collect<T>(nested)) found.push_back(match);
        return found;
    }
}

/// A copy with two elements exchanged; throws for an index outside it.
template <class Collection>
auto Swap(const Collection& collection, int from, int to) {
    auto list = ToList(collection);
    std::swap(list.at(from), list.at(to));
    return list;
}

/// Setting a key, and getting one that is added when missing, are the map's own `[]`.
template <class Key, class Value>
Value Get(const OrderedMap<Key, Value>& dictionary, const std::type_identity_t<Key>& key) {
    const Value* value = dictionary.find(key);
    return value ? *value : Value{};
}

/// A copy without the pairs for which the condition holds.
template <class Key, class Value, class Predicate>
OrderedMap<Key, Value> RemoveAll(const OrderedMap<Key, Value>& dictionary, Predicate condition) {
    OrderedMap<Key, Value> kept;
    for (const auto& pair : dictionary)
        if (!condition(pair)) kept[pair.first] = pair.second;
    return kept;
}

template <class Key, class Value>
void AddPairs(OrderedMap<Key, Value>& target, const OrderedMap<Key, Value>& source) {
    for (const auto& [key, value] : source) target[key] = value;
}

/// Throws on a repeated key.
template <class Key, class Value>
OrderedMap<Key, Value> ToDictionary(const std::vector<std::pair<Key, Value>>& pairs) {
    OrderedMap<Key, Value> dictionary;
    for (const auto& [key, value] : pairs) {
        if (dictionary.contains(key)) throw std::invalid_argument("A dictionary cannot hold the same key twice");
        dictionary[key] = value;
    }
    return dictionary;
}

}  // namespace Velmora::GameCore::Utils

namespace Utils = Velmora::GameCore::Utils;
