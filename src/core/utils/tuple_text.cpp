/*
 * Finds the first well-formed tuple in a text and converts its numbers. Read tries one opening
 * bracket after another: TakeTuple cuts out the numbers as text by the rules of the TupleSyntax,
 * and Convert then turns them into int or float. The small helpers consume the front of the view
 * they are given, so each goes on where the last one stopped.
 */
#include "core/utils/tuple_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <type_traits>

namespace {

bool Skip(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

bool SkipAll(std::string_view& text, std::string_view characters) {
    // The search gives npos when all the remaining characters match, and the minimum turns that
    // into the whole rest.
    const size_t count = std::min(text.find_first_not_of(characters), text.size());
    text.remove_prefix(count);
    return count > 0;
}

/// Empty when the text does not start with a number.
std::string_view TakeNumber(std::string_view& text, bool allowMinus, bool allowPoint) {
    constexpr std::string_view digits = "0123456789";
    const std::string_view start = text;
    if (allowMinus) Skip(text, '-');
    bool endsInDigit = SkipAll(text, digits);
    // A point needs a digit after it but none before it: ".5" is a number, "5." is not.
    if (allowPoint && Skip(text, '.')) endsInDigit = SkipAll(text, digits);
    return start.substr(0, endsInDigit ? start.size() - text.size() : 0);
}

/// The numbers of the tuple whose opening bracket stood just before `text`; none when it is malformed.
std::vector<std::string_view> TakeTuple(std::string_view text, const TupleSyntax& syntax, bool allowPoint) {
    std::vector<std::string_view> numbers;
    for (int i = 0; i < syntax.size; ++i) {
        if (i > 0 && syntax.allowBlanks) SkipAll(text, " \t\n\v\f\r");
        numbers.push_back(TakeNumber(text, syntax.allowMinus, allowPoint));
        if (numbers.back().empty() || !Skip(text, i + 1 < syntax.size ? ',' : ')')) return {};
    }
    return numbers;
}

template <class Number>
Number Convert(std::string_view text) {
    Number number{};
    // TakeNumber has already checked the form, so what fails here is a number too large for its
    // type, such as 99999999999 for a 32-bit int.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        throw std::out_of_range(fmt::format("The number {} is out of range", text));
    return number;
}

template <class Number>
std::vector<Number> Read(std::string_view text, const TupleSyntax& syntax) {
    constexpr bool isFloat = std::is_floating_point_v<Number>;
    // In "(a) (3,4)" the first bracket yields no numbers and the search goes on to the second. A
    // number out of range, by contrast, ends the search by throwing.
    for (size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
        std::vector<Number> numbers;
        for (const auto number : TakeTuple(text.substr(open + 1), syntax, isFloat))
            numbers.push_back(Convert<Number>(number));
        if (!numbers.empty()) return numbers;
    }
    const std::vector<std::string_view> shape(syntax.size, isFloat ? "float" : "int");
    throw std::invalid_argument(fmt::format("Can't to parse \"{}\" to {} format. It must have next format: ({})", text,
                                            syntax.typeName, fmt::join(shape, ",")));
}

}  // namespace

std::vector<int> TupleSyntax::ReadInts(std::string_view text) const {
    return Read<int>(text, *this);
}

std::vector<float> TupleSyntax::ReadFloats(std::string_view text) const {
    return Read<float>(text, *this);
}
