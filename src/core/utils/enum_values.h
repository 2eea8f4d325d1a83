#pragma once

#include <type_traits>
#include <vector>

#include "engine/data/parse.h"

namespace Velmora::GameCore::Utils {

/// The named values of an enumeration, in the order in which they are named. A type that is not one gives none.
template <class T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    if constexpr (std::is_enum_v<T> && requires { EnumNames(T{}); })
        for (const int number : ::detail::EnumNumbers(EnumNames(T{}))) values.push_back(static_cast<T>(number));
    return values;
}

}  // namespace Velmora::GameCore::Utils
