/*
 * Turns single words of a level text into numbers, colours, sides, cells and parameters.
 * ReadParameters splits each word at its "=" and lets ReadValue try the possible kinds in turn.
 * The small readers answer nullopt when a word is not of their kind, so that the next can be
 * tried, while those that are given a line throw a Mistake that carries it.
 */
#include "level_compiler/values.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "level_compiler/source.h"

namespace LevelText {
namespace {

// Indexed by the value of ItemColor, so the order must match it. The first letters have to differ,
// since ColorNamed accepts them as short names.
constexpr std::array<std::string_view, 6> colorNames{"red", "green", "blue", "yellow", "purple", "orange"};
// Both in the order of `Utils::straightSides`.
constexpr std::array<std::string_view, 4> sideNames{"right", "up", "left", "down"};
constexpr std::array<std::string_view, 4> sideFlags{"Right", "Top", "Left", "Bottom"};

// The first kind that fits wins. Colours come before sides, so "r" is red here and the side has to
// be written as "right". Each kind fills a different field of the parameter.
void ReadValue(LevelParameter& parameter, const std::string& value, const Marks& marks, int line) {
    if (const auto number = ToNumber(value))
        parameter.Float = *number;
    else if (const auto color = ColorNamed(value); color || value == "any")
        parameter.ItemColor = color.value_or(ItemColor::Unknown);
    else if (const auto side = SideNamed(value))
        parameter.SetInt(static_cast<int>(*side));
    else if (const auto text = Unquoted(value))
        parameter.Text = *text;
    else if (value.starts_with('@') || value.starts_with('('))
        parameter.Coordinate = ReadCell(value, marks, line);
    else
        throw Mistake(line,
                      fmt::format("{}={} is no number, colour, side, cell or quoted text", parameter.name, value));
}

}  // namespace

std::optional<ItemColor> ColorNamed(std::string_view name) {
    for (const ItemColor color : ItemColorUtils::physiscalColors)
        if (name == NameOf(color) || name == NameOf(color).substr(0, 1)) return color;
    return std::nullopt;
}

std::string_view NameOf(ItemColor gemColor) {
    return colorNames.at(static_cast<std::size_t>(gemColor));
}

std::optional<Side> SideNamed(std::string_view name) {
    for (std::size_t i = 0; i < sideNames.size(); ++i)
        if (name == sideNames[i] || name == sideNames[i].substr(0, 1)) return Utils::straightSides[i];
    return std::nullopt;
}

std::string_view FlagOf(Side side) {
    // Halving turns the value of a straight side into its place in the list: 2 gives 1, which is
    // "Top".
    return sideFlags.at(static_cast<std::size_t>(side) / 2);
}

std::optional<float> ToNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12a" is no number. from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

int ReadInt(std::string_view text, std::string_view what, int min, int max, int line) {
    const std::optional<float> number = ToNumber(text);
    // Judged by value and not by spelling, so "5.0" and "1e2" pass as 5 and 100. The range is
    // checked before the cast, which is undefined for a float that does not fit an int.
    if (!number || *number != std::floor(*number) || *number < static_cast<float>(min) ||
        *number > static_cast<float>(max))
        throw Mistake(line, fmt::format("{} must be a whole number from {} to {}, not {}", what, min, max, text));
    return static_cast<int>(*number);
}

std::optional<std::string> Unquoted(std::string_view value) {
    // A lone quote both starts and ends with one, so the length is tested too. Two quotes with
    // nothing between them give an empty text, not nullopt.
    if (value.size() < 2 || !value.starts_with('"') || !value.ends_with('"')) return std::nullopt;
    return std::string(value.substr(1, value.size() - 2));
}

std::vector<int2> MarkedCells(std::string_view value, const Marks& marks, int line) {
    std::vector<int2> cells;
    // For "@a,@b" each name is looked up with its @, and the cells follow in the order of the
    // names. One unknown mark refuses the whole value.
    for (const std::string& name : Split(value, ',')) {
        const auto mark = marks.find(name);
        if (mark == marks.end()) throw Mistake(line, fmt::format("no cell carries the mark {}", name));
        cells.insert(cells.end(), mark->second.begin(), mark->second.end());
    }
    return cells;
}

int2 ReadCell(const std::string& value, const Marks& marks, int line) {
    if (value.starts_with('@')) {
        const std::vector<int2> cells = MarkedCells(value, marks, line);
        if (cells.size() > 1)
            throw Mistake(line, fmt::format("{} marks {} cells, but one is needed", value, cells.size()));
        return cells.front();
    }
    try {
        return int2::Parse(value);
    } catch (const std::exception&) {
        throw Mistake(line, fmt::format("{} is not a cell: write (x, y)", value));
    }
}

// Splits at the first "=" only: "a=b=c" has the name a and the value "b=c". "a=" has an empty
// value, while a bare "a" has none, which ReadParameters takes as a flag set to true.
Assignment::Assignment(std::string_view word) : name(word.substr(0, word.find('='))) {
    if (name.size() < word.size()) value = word.substr(name.size() + 1);
}

LevelParameters ReadParameters(std::span<const std::string> words, const Marks& marks, int line) {
    LevelParameters parameters;
    for (const std::string& word : words) {
        const Assignment assignment(word);
        LevelParameter& parameter = parameters[assignment.name];
        if (assignment.value)
            ReadValue(parameter, *assignment.value, marks, line);
        else
            parameter.SetBool(true);
    }
    return parameters;
}

}  // namespace LevelText
