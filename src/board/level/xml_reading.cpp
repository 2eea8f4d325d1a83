/*
 * Reads XML attributes and children strictly and writes attributes back. Numbers pass from Text to
 * ParseNumber, so an absent attribute and a malformed value both end as a LevelError that names
 * the element. Lists are cut into items that go through the same number check.
 */
#include "board/level/xml_reading.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/data/parse.h"

namespace {

// from_chars stops at the first character it cannot use, so the end must be compared too: "12"
// passes, "12px" does not. An empty text or an int out of range sets the error code, and isfinite
// refuses the "inf" and "nan" that a float would accept.
template <class Number>
Number ParseNumber(pugi::xml_node element, std::string_view text, std::string_view place) {
    const std::string_view digits = Trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end() || !std::isfinite(number))
        throw LevelError(element, fmt::format(R"("{}" in {} is not a valid number)", text, place));
    return number;
}

}  // namespace

LevelError::LevelError(pugi::xml_node where, const std::string& what)
    : runtime_error(fmt::format("<{}>: {}", where.name(), what)), offset(where.offset_debug()) {}

namespace Xml {

pugi::xml_node Child(pugi::xml_node element, const char* name) {
    if (const pugi::xml_node child = element.child(name)) return child;
    throw LevelError(element, fmt::format("the element <{}> is missing", name));
}

std::vector<pugi::xml_node> Children(pugi::xml_node element) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

std::string Text(pugi::xml_node element, const char* attribute) {
    // Tests presence, not value: an empty attribute is returned as an empty string.
    if (const pugi::xml_attribute found = element.attribute(attribute)) return found.value();
    throw LevelError(element, fmt::format(R"(the attribute "{}" is missing)", attribute));
}

int Int(pugi::xml_node element, const char* attribute) {
    return ParseNumber<int>(element, Text(element, attribute), attribute);
}

float Float(pugi::xml_node element, const char* attribute) {
    return ParseNumber<float>(element, Text(element, attribute), attribute);
}

int2 Coordinate(pugi::xml_node element, const char* attribute) {
    const std::string text = Text(element, attribute);
    // Parse errors are rethrown so that they carry the element and the attribute.
    try {
        return int2::Parse(text);
    } catch (const std::exception& error) {
        throw LevelError(element, fmt::format("{}: {}", attribute, error.what()));
    }
}

std::vector<int> Ints(pugi::xml_node element, std::string_view list, char separator) {
    std::vector<int> numbers;
    // The end of the list counts as a start, so a trailing separator leaves an empty item and
    // fails. For "1, 2" split at commas the items are "1" and " 2"; start then becomes 5, past the
    // size of 4, and the loop ends.
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        numbers.push_back(ParseNumber<int>(element, list.substr(start, end - start), list));
        start = end + 1;
    }
    return numbers;
}

void Set(pugi::xml_node element, const char* attribute, const std::string& value) {
    // Does not look for an existing attribute: setting a name twice leaves two, and the readers
    // see the first.
    element.append_attribute(attribute) = value.c_str();
}

void Set(pugi::xml_node element, const char* attribute, int value) {
    element.append_attribute(attribute) = value;
}

std::string ToText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "  ");
    return text.str();
}

}  // namespace Xml
