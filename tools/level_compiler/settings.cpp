/*
 * Reads the "key: value" lines of a level into the draft. ReadSettings finds each key in a table
 * and calls its reader with the remaining words, wrapped in a Value that knows the line for its
 * mistakes. When all lines are read, it fills in the rule and the bonus if they were not set. The
 * grids have to be read before, because the window is measured against their height and parameters
 * may name marked cells.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "level_compiler/steps.h"

namespace LevelText {
namespace {

constexpr int maxMoves = 9999;
// ReadInt goes through a float, which holds whole numbers exactly up to 16,777,216. A limit above
// that would let scores be rounded.
constexpr int maxScore = 10'000'000;
const std::string defaultRule = "MatchThreeSwapRule";
const std::string defaultBonus = "BombsBonus";

/// The words after a key: at least one.
struct Value {
    const std::string& Only() const {
        if (words.size() != 1) throw Mistake(line, "this key takes one word");
        return words[0];
    }

    /// What the only word stands for.
    template <class T>
    T Among(const std::map<std::string, T>& choices) const {
        // Only() refuses several words before the lookup. The map sorts the names for the message:
        // "falling: fast" is answered with "fast" is none of: realistic, straight.
        if (choices.contains(Only())) return choices.at(Only());
        std::string names;
        for (const auto& choice : choices) names += (names.empty() ? "" : ", ") + choice.first;
        throw Mistake(line, fmt::format("\"{}\" is none of: {}", Only(), names));
    }

    bool IsNone() const { return words.size() == 1 && words[0] == "none"; }

    // A view into the words of a Line, which must outlive the Value.
    std::span<const std::string> words;
    int line;
};

std::vector<Side> ReadEdges(Value value) {
    if (value.IsNone()) return {};
    std::vector<Side> edges;
    // Each word becomes a Value of its own, so that Among can judge it alone. "none" counts only
    // by itself; next to another edge it is refused as an unknown word.
    for (const std::string& word : value.words)
        edges.push_back(Value{{&word, 1}, value.line}.Among<Side>(
            {{"top", Side::Top}, {"bottom", Side::Bottom}, {"left", Side::Left}, {"right", Side::Right}}));
    return edges;
}

Entry ReadEntry(const std::string& name, Role role, Value value, const Draft& draft) {
    Entry entry = draft.Make(name, value.line, role);
    // The first word is skipped because it is the name, which the caller passes separately:
    // ReadGoal may have changed it.
    entry.parameters = ReadParameters(value.words.subspan(1), draft.marks, value.line);
    return entry;
}

void ReadMoves(Value value, Draft& draft) {
    draft.moves = ReadInt(value.Only(), "moves", 1, maxMoves, value.line);
}

void ReadStars(Value value, Draft& draft) {
    if (value.words.size() != draft.stars.size()) throw Mistake(value.line, "stars takes three scores");
    int previous = 0;
    for (std::size_t i = 0; i < draft.stars.size(); ++i)
        previous = draft.stars[i] =
            ReadInt(value.words[i], fmt::format("star {}", i + 1), previous + 1, maxScore, value.line);
}

void ReadColors(Value value, Draft& draft) {
    constexpr int gemColors = ItemColorUtils::physiscalColors.size();
    // The words may come in any order, and a colour named again is ignored: "red r blue" gives a
    // palette of two.
    for (const std::string& word : value.words) {
        const std::optional<ItemColor> color = ColorNamed(word);
        if (word == "shuffled")
            draft.isShuffled = true;
        else if (!color)
            draft.colorCount = ReadInt(word, "the number of colours", 1, gemColors, value.line);
        else if (std::ranges::count(draft.palette, *color) == 0)
            draft.palette.push_back(*color);
    }
    // Without a number, the count follows the colours named. "shuffled" alone leaves it at 0.
    if (draft.colorCount == 0) draft.colorCount = static_cast<int>(draft.palette.size());
}

void ReadGoal(Value value, Draft& draft) {
    if (value.IsNone()) return;
    std::string name = value.words[0] == "colors" ? Names::colorGoal : value.words[0];
    // The ending may be left out. It is added before the search for a duplicate, so "Score" and
    // "ScoreGoal" count as the same goal.
    if (!name.ends_with("Goal")) name += "Goal";
    if (draft.FindGoal(name)) throw Mistake(value.line, fmt::format("the level already has the goal {}", name));
    draft.goals.push_back(ReadEntry(name, Role::Goal, value, draft));
}

void ReadRule(Value value, Draft& draft) {
    const auto name =
        value.Among<std::string>({{"swap", defaultRule}, {"tap", "MatchClickRule"}, {"chain", "MatchChainRule"}});
    draft.rule = draft.Make(name, value.line, Role::Rule);
}

void ReadBonus(Value value, Draft& draft) {
    if (value.IsNone()) return;
    draft.bonus = draft.Make(value.Only() + (value.Only().ends_with("Bonus") ? "" : "Bonus"), value.line, Role::Bonus);
}

void ReadFalling(Value value, Draft& draft) {
    draft.falling = value.Among<std::string>({{"straight", "Straight"}, {"realistic", "Realistic"}});
}

void ReadWindow(Value value, Draft& draft) {
    // The window must be at least one row shorter than the grid: 20 rows allow 1 to 19.
    draft.window = ReadInt(value.Only(), "the window", 1, draft.size.y - 1, value.line);
}

void ReadSpawn(Value value, Draft& draft) {
    for (const std::string& word : value.words) {
        const Assignment chip(word);
        draft.Make(chip.name, value.line, Role::Chip);
        // A bare chip is stored under "condition_" with the share 1, and "name=0.25" under
        // "probability_" with 0.25. A value that is no number reads as 0 and so fails the test
        // below.
        const float share = chip.value ? ToNumber(*chip.value).value_or(0) : 1;
        if (share <= 0 || share > 1) throw Mistake(value.line, fmt::format("{} must be a share from 0 to 1", word));
        draft.spawn[(chip.value ? "probability_" : "condition_") + chip.name].Float = share;
    }
}

void ReadExtension(Value value, Draft& draft) {
    draft.extensions.push_back(ReadEntry(value.words[0], Role::Extension, value, draft));
}

struct Setting {
    std::string_view key;
    void (*read)(Value, Draft&);
    bool mayRepeat = false;
};

// Every key that a text may set, written without its colon. Those marked true may stand on several
// lines, each adding to the draft.
const Setting settings[] = {
    {"moves", ReadMoves},
    {"stars", ReadStars},
    {"colors", ReadColors},
    {"goal", ReadGoal, true},
    {"rule", ReadRule},
    {"bonus", ReadBonus},
    {"falling", ReadFalling},
    {"window", ReadWindow},
    {"generators", [](Value value, Draft& draft) { draft.generatorEdges = ReadEdges(value); }},
    {"exits", [](Value value, Draft& draft) { draft.exitEdges = ReadEdges(value); }},
    {"spawn", ReadSpawn},
    {"extension", ReadExtension, true},
    {"parameters",
     [](Value value, Draft& draft) { draft.parameters = ReadParameters(value.words, draft.marks, value.line); }},
    {"icon", [](Value value, Draft& draft) { draft.icon = value.Only(); }},
};

}  // namespace

void ReadSettings(const std::vector<Line>& lines, Draft& draft) {
    for (const Line& line : lines) {
        // Drops the colon, which Source has made sure of: only lines whose first word ends with
        // one arrive here.
        const std::string key = line.words[0].substr(0, line.words[0].size() - 1);
        const auto* setting = std::ranges::find(settings, key, &Setting::key);
        if (setting == std::end(settings)) throw Mistake(line.number, fmt::format("there is no key \"{}\"", key));
        if (line.words.size() == 1) throw Mistake(line.number, fmt::format("{} has no value", key));
        // The key must be entered before mayRepeat is looked at, or repeatable keys would not be
        // recorded. A repeated key keeps the number of its first line.
        if (!draft.settingLines.emplace(key, line.number).second && !setting->mayRepeat)
            throw Mistake(line.number, fmt::format("{} is set twice", key));
        setting->read({std::span(line.words).subspan(1), line.number}, draft);
    }
    if (!draft.Sets("rule")) draft.rule = draft.Make(defaultRule, draft.LineOf("rule"), Role::Rule);
    // "bonus: none" still counts as setting the key, so it keeps the default away. The default is
    // also left out when the lookup does not know its template.
    if (!draft.Sets("bonus") && draft.kinds(defaultBonus))
        draft.bonus = draft.Make(defaultBonus, draft.LineOf("bonus"));
}

}  // namespace LevelText
