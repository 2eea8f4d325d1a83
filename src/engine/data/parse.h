#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reading the short texts that data files are made of. Each `Parse` takes the whole text, blanks around it aside,
// and throws a `std::invalid_argument` that says what it expected.

std::string_view Trimmed(std::string_view text);

/// The trimmed pieces between any of the separators; empty ones are left out.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// Split at white space.
std::vector<std::string_view> Words(std::string_view text);

bool ParseBool(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

/// Numbers parted by blanks or commas.
std::vector<float> ParseFloats(std::string_view text);

[[noreturn]] void ThrowUnexpected(std::string_view text, std::string_view expected);

namespace detail {
int EnumValue(std::string_view names, std::string_view name);
std::string EnumName(std::string_view names, int value);
std::vector<int> EnumNumbers(std::string_view names);
}  // namespace detail

/// An enumeration is readable once a function beside it names its values, which count up as they do in C++:
/// `constexpr std::string_view EnumNames(Side) { return "Null=-1 Right TopRight Top"; }`
template <class Enum>
Enum ParseEnum(std::string_view name) {
    return static_cast<Enum>(detail::EnumValue(EnumNames(Enum{}), name));
}

/// The number itself for a value that has no name.
template <class Enum>
std::string EnumName(Enum value) {
    return detail::EnumName(EnumNames(value), static_cast<int>(value));
}
