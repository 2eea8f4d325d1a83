/*
 * Converts level parameters between XML and typed values, and finds them by name in their list.
 * Reading appends in file order and lookups take the first match, so of two parameters with the
 * same name the earlier one counts.
 */
#include "board/level/level_parameter.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "board/level/xml_reading.h"

// Clamped before rounding, since converting a float outside the range of int is undefined: 3e9
// gives 2000000000.
int LevelParameter::Int() const {
    constexpr float limit = 2e9f;  // what an int can hold
    return RoundToInt(std::clamp(Float, -limit, limit));
}

// An absent attribute leaves its field at the default, so a parameter need only state the values
// it uses.
LevelParameter LevelParameter::Deserialize(pugi::xml_node element) {
    LevelParameter parameter(element.attribute("name").value());
    if (element.attribute("value") != nullptr) parameter.Float = Xml::Float(element, "value");
    if (element.attribute("coord") != nullptr) parameter.Coordinate = Xml::Coordinate(element, "coord");
    if (element.attribute("color") != nullptr) parameter.ItemColor = ToItemColor(element, Xml::Int(element, "color"));
    parameter.Text = element.text().get();
    return parameter;
}

void LevelParameter::Serialize(pugi::xml_node element) const {
    if (!name.empty()) Xml::Set(element, "name", name);
    Xml::Set(element, "value", fmt::format("{}", Float));
    // Left out when it equals the default, which is also what reading gives without the attribute.
    if (Coordinate != int2()) Xml::Set(element, "coord", Coordinate.ToString());
    Xml::Set(element, "color", static_cast<int>(ItemColor));
    if (!Text.empty()) element.text() = Text.c_str();
}

void LevelParameter::Serialize(pugi::xml_node parent, const char* elementName) const {
    Serialize(parent.append_child(elementName));
}

// Adds a parameter when the name is unknown, so even a mere look through a non-const list can
// change what gets written. Use `Has` to ask.
LevelParameter& LevelParameters::operator[](std::string_view name) {
    const auto found = std::ranges::find(list, name, &LevelParameter::name);
    return found != list.end() ? *found : list.emplace_back(name);
}

const LevelParameter& LevelParameters::operator[](std::string_view name) const {
    // One shared object that outlives the call, so the returned reference stays valid for unknown
    // names too.
    static const LevelParameter defaults;
    const auto found = std::ranges::find(list, name, &LevelParameter::name);
    return found != list.end() ? *found : defaults;
}

bool LevelParameters::Has(std::string_view name) const {
    return std::ranges::find(list, name, &LevelParameter::name) != list.end();
}

void LevelParameters::Read(pugi::xml_node parent, const char* elementName) {
    for (const pugi::xml_node child : parent.children(elementName)) list.push_back(LevelParameter::Deserialize(child));
}

void LevelParameters::Write(pugi::xml_node parent, const char* elementName) const {
    for (const LevelParameter& parameter : list) parameter.Serialize(parent, elementName);
}

// Any int may be cast to this enum, so the check comes after: 5 and 100 pass, 6 to 99 and negative
// numbers throw.
ItemColor ToItemColor(pugi::xml_node element, int number) {
    const auto color = static_cast<ItemColor>(number);
    if (std::ranges::count(ItemColorUtils::allColors, color) == 0)
        throw LevelError(element, fmt::format("{} is not a colour", number));
    return color;
}
