#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/grid/int2.h"

namespace pugi {
class xml_node;
}

/// Level data or a saved session that cannot be read or played.
class LevelError : public std::runtime_error {
public:
    explicit LevelError(const std::string& what) : runtime_error(what) {}
    /// Names the element in the message and remembers where it stands in the text.
    LevelError(pugi::xml_node where, const std::string& what);

    std::ptrdiff_t offset = -1;  ///< Of the element in its text; negative when unknown.
};

/// Strict readers: whatever is missing or malformed is a `LevelError`.
namespace Xml {

pugi::xml_node Child(pugi::xml_node element, const char* name);
/// The child elements, whatever their names.
std::vector<pugi::xml_node> Children(pugi::xml_node element);

std::string Text(pugi::xml_node element, const char* attribute);
int Int(pugi::xml_node element, const char* attribute);
float Float(pugi::xml_node element, const char* attribute);
int2 Coordinate(pugi::xml_node element, const char* attribute);
/// The integers in a `list` taken from that element; blanks around them are allowed, and an empty text has none.
std::vector<int> Ints(pugi::xml_node element, std::string_view list, char separator);

/// Appends an attribute.
void Set(pugi::xml_node element, const char* attribute, const std::string& value);
void Set(pugi::xml_node element, const char* attribute, int value);

/// The element as indented text, starting with its tag.
std::string ToText(pugi::xml_node element);

}  // namespace Xml
