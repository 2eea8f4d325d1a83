#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::GameCore::Utils {

/// Fills the placeholders {0}, {1}... of a phrase; "{{" and "}}" are braces. Throws on a malformed or unfilled one.
template <class... Values>
std::string FormatText(std::string_view text, const Values&... values) {
    return fmt::vformat(text, fmt::make_format_args(values...));
}

std::string Join(const std::vector<std::string>& values, std::string_view separator);

/// Makes a display name of a class name: ("StraightChipPhysic", "", "ChipPhysic") gives "Straight".
std::string NameFormat(std::string_view name, std::string_view prefix = {}, std::string_view suffix = {},
                       bool addSpaces = true);

/// Random letters and digits. Not a secret: it comes from the game's ordinary random source.
std::string GenerateKey(int length);

/// The integrity value of a stored text: always a whole number, possibly negative.
double CheckSum(std::string_view text);
/// The checksum as it is stored beside its text: plain digits.
std::string CheckSumText(std::string_view text);

/// A byte that is not valid UTF-8 becomes one unit of its own value.
std::u16string ToUtf16(std::string_view utf8);

}  // namespace Velmora::GameCore::Utils

namespace Utils = Velmora::GameCore::Utils;
