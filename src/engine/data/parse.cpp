/*
 * Reads trimmed numbers, truth values and enumeration names out of short texts, and splits texts
 * into pieces. The pieces are views into the caller's text, so that text must outlive them. The
 * number parsers share one template, and the enumeration lookups expand a names text into pairs on
 * each call and search those in order. Failures end in `ThrowUnexpected`, which quotes the text as
 * it was given, blanks included.
 */
#include "engine/data/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr std::string_view blanks = " \t\r\n";

template <class Number>
Number ParseNumber(std::string_view text, std::string_view expected) {
    const std::string_view digits = Trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // `from_chars` stops at the first character it cannot use, so "12px" is caught by comparing
    // the end. Empty and overflowing texts set the error. The last test refuses "inf" and "nan",
    // which are valid texts for a floating-point number.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
        ThrowUnexpected(text, expected);
    return number;
}

std::vector<std::pair<std::string_view, int>> Enumerators(std::string_view names) {
    std::vector<std::pair<std::string_view, int>> enumerators;
    int next = 0;
    for (const std::string_view word : Words(names)) {
        const auto equals = word.find('=');
        // A given number restarts the count: "Null=-1 Right TopRight" yields -1, 0 and 1. No blank
        // may stand beside the equals sign, because the names are split at blanks first.
        if (equals != std::string_view::npos) next = ParseInt(word.substr(equals + 1));
        enumerators.emplace_back(word.substr(0, equals), next++);
    }
    return enumerators;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Cannot fail here, since a character that is not blank was found. For " ab " the positions
    // are 1 and 2, hence a length of 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, `find_first_of` gives `npos`; the minimum makes the last
        // piece end with the text, and the next start then ends the loop.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    return Split(text, blanks);
}

bool ParseBool(std::string_view text) {
    const std::string_view word = Trimmed(text);
    if (word != "true" && word != "false") ThrowUnexpected(text, "true or false");
    return word == "true";
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text, "a whole number");
}

std::int64_t ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text, "a whole number");
}

double ParseDouble(std::string_view text) {
    return ParseNumber<double>(text, "a number");
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

std::vector<float> ParseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ", \t\r\n")) numbers.push_back(ParseFloat(word));
    return numbers;
}

void ThrowUnexpected(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

int detail::EnumValue(std::string_view names, std::string_view name) {
    for (const auto& [word, value] : Enumerators(names))
        if (word == Trimmed(name)) return value;
    ThrowUnexpected(name, fmt::format("one of: {}", names));
}

std::vector<int> detail::EnumNumbers(std::string_view names) {
    std::vector<int> numbers;
    for (const auto& [word, number] : Enumerators(names)) numbers.push_back(number);
    return numbers;
}

// Of several names with one value, the first listed wins.
std::string detail::EnumName(std::string_view names, int value) {
    for (const auto& [word, number] : Enumerators(names))
        if (number == value) return std::string(word);
    return std::to_string(value);
}
