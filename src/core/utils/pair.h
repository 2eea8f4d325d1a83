#pragma once

#include <functional>
#include <string>

namespace Velmora::GameCore {

/// Two things in no particular order, such as the names of two bombs that mix.
template <class T = std::string>
struct Pair {
    T a{};
    T b{};

    friend bool operator==(const Pair& x, const Pair& y) {
        return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
    }
};

template <class T>
Pair(T, T) -> Pair<T>;
Pair(const char*, const char*) -> Pair<std::string>;

}  // namespace Velmora::GameCore

/// A sum, so that both orders hash alike.
template <class T>
struct std::hash<Velmora::GameCore::Pair<T>> {
    std::size_t operator()(const Velmora::GameCore::Pair<T>& pair) const {
        return std::hash<T>{}(pair.a) + std::hash<T>{}(pair.b);
    }
};

using Velmora::GameCore::Pair;
