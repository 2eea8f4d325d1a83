#pragma once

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

using Velmora::GameCore::Pair;
