/*
 * Cleans up names, makes random keys and computes the checksum of a text. CheckSum works on the
 * UTF-16 units from ToUtf16, which in turn takes the text apart through TakeCodePoint, one code
 * point at a time.
 */
#include "core/utils/text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <bit>
#include <cstdint>

#include "engine/base/random.h"

namespace Velmora::GameCore::Utils {
namespace {

// Needs a non-empty text and removes what it reads from the front. A sequence that is cut short or
// has a wrong following byte gives up only its first byte, so the caller still moves on.
char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || static_cast<int>(utf8.size()) < length - 1) return lead;

    // For the bytes C3 A9 the length is 2, the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (const char next : utf8.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return lead;
        point = point << 6 | (next & 0x3F);
    }
    utf8.remove_prefix(length - 1);
    return point;
}

}  // namespace

std::string Join(const std::vector<std::string>& values, std::string_view separator) {
    return fmt::to_string(fmt::join(values, separator));
}

std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool addSpaces) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    std::string result;
    for (const char letter : name) {
        // The first letter gets no space before it: "BigBomb" becomes "Big Bomb".
        if (addSpaces && !result.empty() && letter >= 'A' && letter <= 'Z') result += ' ';
        result += letter;
    }
    return result;
}

std::string GenerateKey(int length) {
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string key;
    for (int i = 0; i < length; ++i) key += alphabet[Random::Range(0, static_cast<int>(alphabet.size()))];
    return key;
}

double CheckSum(std::string_view text) {
    double sum = 0;
    uint32_t previous = 0;
    uint32_t index = 0;
    // "ab" gives 1 * 1 * 98 + 98 * 2 * 99 = 19502. Each term takes in the unit before and the
    // position, so order counts as well as content.
    for (const uint32_t unit : ToUtf16(text)) {
        // Each term wraps in 32 bits; the sum does not.
        sum += static_cast<int32_t>((previous + 1) * ++index * (unit + 1));
        previous = unit;
    }
    return sum;
}

std::string CheckSumText(std::string_view text) {
    return fmt::format("{:.0f}", CheckSum(text));
}

std::u16string ToUtf16(std::string_view utf8) {
    constexpr char32_t firstPaired = 0x10000;
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t point = TakeCodePoint(utf8);
        if (point < firstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            // For example, 0x1F600 becomes the pair 0xD83D 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((point - firstPaired) >> 10));
            units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return units;
}

}  // namespace Velmora::GameCore::Utils
