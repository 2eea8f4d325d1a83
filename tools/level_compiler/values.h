#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/level_parameter.h"
#include "core/grid/side.h"

namespace LevelText {

/// The cells that carry each mark, such as "@a", in reading order.
using Marks = std::map<std::string, std::vector<int2>>;

/// A gem colour by its name or its first letter.
std::optional<ItemColor> ColorNamed(std::string_view name);
std::string_view NameOf(ItemColor gemColor);
/// "right", "up", "left" or "down", or the first letter.
std::optional<Side> SideNamed(std::string_view name);
/// The name of the flag that walls and gravity keep for a straight side, such as "Top".
std::string_view FlagOf(Side side);

std::optional<float> ToNumber(std::string_view text);
/// A whole number within the bounds, or a `Mistake` that says what it was meant for.
int ReadInt(std::string_view text, std::string_view what, int min, int max, int line);
/// The text between the quotes, when there are any.
std::optional<std::string> Unquoted(std::string_view value);
/// The cells of "@a,@b", one mark after the other.
std::vector<int2> MarkedCells(std::string_view value, const Marks& marks, int line);
/// One cell, written "(x, y)" or as its mark.
int2 ReadCell(const std::string& value, const Marks& marks, int line);

/// A word of the form `name=value`, or a bare `name`.
struct Assignment {
    explicit Assignment(std::string_view word);

    std::string name;
    std::optional<std::string> value;
};

/// A bare name is a flag. The look of a value decides between number, colour, side, cell and text;
/// "r" is red, not right.
LevelParameters ReadParameters(std::span<const std::string> words, const Marks& marks, int line);

}  // namespace LevelText
