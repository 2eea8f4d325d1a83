#pragma once

#include <list>
#include <string>
#include <string_view>

#include "board/item_color.h"
#include "core/grid/int2.h"

namespace pugi {
class xml_node;
}

/// A named value of level data that can be read as a number, a flag, a colour, a coordinate or a text.
struct LevelParameter {
    LevelParameter() = default;
    explicit LevelParameter(std::string_view name) : name(name) {}

    int Int() const;
    void SetInt(int value) { Float = static_cast<float>(value); }
    bool Bool() const { return Float == 1; }
    void SetBool(bool value) { Float = value ? 1 : 0; }

    static LevelParameter Deserialize(pugi::xml_node element);
    /// Fills an existing element.
    void Serialize(pugi::xml_node element) const;
    void Serialize(pugi::xml_node parent, const char* elementName) const;
    LevelParameter Clone() const { return *this; }

    friend bool operator==(const LevelParameter&, const LevelParameter&) = default;

    std::string name;
    float Float = 0;
    ::ItemColor ItemColor = ::ItemColor::Unknown;
    int2 Coordinate;
    std::string Text;
};

/// Parameters in file order. Asking for an absent one never fails, so an absent flag reads false.
class LevelParameters {
public:
    /// The first of that name; one with the defaults is appended when there is none. References stay valid.
    LevelParameter& operator[](std::string_view name);
    /// The first of that name, or the defaults.
    const LevelParameter& operator[](std::string_view name) const;
    bool Has(std::string_view name) const;

    /// Appends one parameter for each child of that name.
    void Read(pugi::xml_node parent, const char* elementName);
    void Write(pugi::xml_node parent, const char* elementName) const;

    void push_back(LevelParameter parameter) { list.push_back(std::move(parameter)); }
    std::size_t size() const { return list.size(); }
    bool empty() const { return list.empty(); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    friend bool operator==(const LevelParameters&, const LevelParameters&) = default;

private:
    std::list<LevelParameter> list;
};

/// Base of the records that are indexed by parameter name: `entry["layer"].Int()`.
struct Parameterized {
    LevelParameter& operator[](std::string_view name) { return parameters[name]; }
    const LevelParameter& operator[](std::string_view name) const { return parameters[name]; }
    bool HasParameter(std::string_view name) const { return parameters.Has(name); }

    LevelParameters parameters;
};

/// The colour that a number in that element stands for; any other number is a `LevelError`.
ItemColor ToItemColor(pugi::xml_node element, int number);
