/*
 * Translates the words of a grid into entries, and slot contents back into words. A word is a
 * symbol from a definition, perhaps followed by a colour letter and a layer number. The level's
 * own definitions stand before the default ones, and the searches prefer the earlier of equals, so
 * a level can redefine a default symbol. The drops of an extended generator are read by the same
 * rules as the words of a grid.
 */
#include "level_compiler/legend.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace LevelText {
namespace {

// The words of a definition: symbol = Template parameters...
constexpr std::size_t templateWord = 2;

std::span<const std::string> ParameterWords(const Line& definition) {
    // Needs at least three words, which RequireWellFormed makes sure of; with exactly three the
    // result is empty.
    return std::span(definition.words).subspan(templateWord + 1);
}

/// What may follow a symbol.
struct Suffix {
    static std::optional<Suffix> Read(std::string_view text) {
        // "r2" is red with layer 2, "2" only a layer, and an empty text a valid suffix with
        // neither. "2r" is none, because after the colour only digits may follow.
        Suffix suffix{ColorNamed(text.substr(0, 1))};
        suffix.layer = text.substr(suffix.color ? 1 : 0);
        if (suffix.layer.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        return suffix;
    }

    void ApplyTo(Entry& entry) const {
        // An entry takes a colour or a layer only if its definition gives that parameter. This is
        // asked before operator[], which would create it.
        if (color && !entry.HasParameter("color")) throw Mistake(entry.line, entry.name + " takes no colour");
        if (color) entry["color"].ItemColor = *color;
        if (layer.empty()) return;
        if (!entry.HasParameter("layer")) throw Mistake(entry.line, entry.name + " takes no layer number");
        entry["layer"].SetInt(ReadInt(layer, "the layer of " + entry.name, 1, entry.kind.layers, entry.line));
    }

    std::optional<ItemColor> color;
    // Looks into the text given to Read, which has to outlive the suffix.
    std::string_view layer;
};

/// The longest symbol wins, so "Hr" is a symbol of its own before it is a red "H".
const Line* Define(const std::vector<Line>& definitions, std::string_view word) {
    const Line* best = nullptr;
    for (const Line& definition : definitions) {
        const std::string& symbol = definition.words[0];
        if (!word.starts_with(symbol) || !Suffix::Read(word.substr(symbol.size()))) continue;
        // Only a strictly longer symbol replaces the best, so of two equal ones the first in the
        // list wins.
        if (!best || symbol.size() > best->words[0].size()) best = &definition;
    }
    return best;
}

void RequireWellFormed(const std::vector<Line>& lines, const std::string& legendName) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const std::string& symbol = line->words[0];
        const auto mistake = [&](std::string_view why) {
            return Mistake(line->number, fmt::format("the symbol {} of {} {}", symbol, legendName, why));
        };
        if (line->words.size() <= templateWord) throw mistake("names no template");
        // These have a meaning of their own in grids and drops: "+" joins parts, "@" starts a mark
        // and "*" comes before a weight.
        if (symbol.find_first_of(".-_+@*") != std::string::npos) throw mistake("holds one of . - _ + @ *");
        // Compares within one list only, since a level may repeat a symbol of the default legend
        // to replace it.
        if (std::any_of(lines.begin(), line, [&](const Line& earlier) { return earlier.words[0] == symbol; }))
            throw mistake("is defined twice");
    }
}

}  // namespace

Legend::Legend(const std::vector<Line>& ownLines) : definitions(ownLines) {
    const std::vector<Line> defaults = Source(defaultLegendText).legend;
    RequireWellFormed(defaults, "legend.txt");
    RequireWellFormed(ownLines, "this level");
    // The number 0 tells Read that the line is not in the level's text, so it blames the line
    // where the word stands instead.
    for (const Line& line : defaults) definitions.push_back({0, line.words});
}

Entry Legend::Read(std::string_view word, int line, const Draft& draft) const {
    const Line* definition = Define(definitions, word);
    if (!definition) throw Mistake(line, fmt::format("no legend has the symbol \"{}\"", word));

    const int definitionLine = definition->number > 0 ? definition->number : line;
    Entry entry = draft.Make(definition->words[templateWord], definitionLine);
    // Relies on the order of Role: all up to Extension can stand in a cell, while Goal, Rule and
    // Bonus cannot.
    if (entry.kind.role > Role::Extension) throw Mistake(definitionLine, entry.name + " cannot stand in a cell");
    entry.parameters = ReadParameters(ParameterWords(*definition), draft.marks, definitionLine);
    if (entry.name == Names::extendedGenerator)
        entry.drops = ReadDrops(std::exchange(entry.parameters, {})["drops"].Text, definitionLine, draft);

    // Up to here mistakes concern the definition; from here on they concern the word in the grid.
    entry.line = line;
    // Define accepted the symbol only because this same rest is a valid suffix, so there is a
    // value to use.
    Suffix::Read(word.substr(definition->words[0].size()))->ApplyTo(entry);
    return entry;
}

std::vector<Entry> Legend::ReadDrops(const std::string& list, int line, const Draft& draft) const {
    std::vector<Entry> drops;
    for (const std::string& item : Split(list, ' ')) {
        const std::vector<std::string> factors = Split(item, '*');
        // "r*3" weighs 3 and a bare "b" weighs 1. A weight that is no number, zero or negative is
        // refused below, as is a second "*".
        const std::optional<float> weight = factors.size() == 1 ? 1 : ToNumber(factors[1]);
        const Line* definition = Define(definitions, factors[0]);
        if (!definition || !weight || *weight <= 0 || factors.size() > 2)
            throw Mistake(line, "an extended generator needs symbols with weights, as in drops=\"r*3 b S2*0.5\"");

        // Asked first, since a generator that drops itself would never be read to its end.
        draft.Make(definition->words[templateWord], line, Role::Chip);
        drops.push_back(Read(factors[0], line, draft));
        drops.back()["_weight"].Float = *weight;
    }
    return drops;
}

std::string Legend::WordFor(const SlotContent& content) const {
    const ItemColor color = content["color"].ItemColor;
    std::string letter(ItemColorUtils::IsPhysicalColor(color) ? NameOf(color).substr(0, 1) : "");
    if (content.name == Names::gem && !letter.empty()) return letter;

    // Takes the first definition of the template, which is the level's own if it has one. With the
    // symbol H, red and layer 2 give "Hr2"; a template without a symbol is written by its full
    // name.
    const auto definition =
        std::ranges::find(definitions, content.name, [](const Line& line) { return line.words[templateWord]; });
    const int layer = content["layer"].Int();
    return (definition == definitions.end() ? content.name : definition->words[0]) + letter +
           (layer > 0 ? std::to_string(layer) : "");
}

}  // namespace LevelText
