#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_compiler/values.h"

namespace LevelText {

enum class Role { Chip, Block, Modifier, Extension, Goal, Rule, Bonus };

/// What the compiler needs to know of a template.
struct Kind {
    Role role = Role::Chip;
    int layers = 0;            ///< The most it can have; 0 when it has none.
    bool isSolid = false;      ///< A blocker with no room for a chip.
    bool leadsWindow = false;  ///< A goal that can move the window of a deep level.
    std::vector<int2> shape;   ///< Of a big object, from its anchor; empty for all else.
};

/// Answers nothing for a name that no level can use.
using KindLookup = std::function<std::optional<Kind>(const std::string& templateName)>;

/// A template that the text names, with its parameters. Colours are still those that the player sees.
struct Entry : Parameterized {
    std::string name;
    Kind kind;
    int line = 0;
    std::vector<Entry> drops;  ///< The weighted cases of an extended generator.
};

struct Cell {
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    bool Has(Role role) const;
    /// An entry of a template that is already there adds its parameters to that one.
    void Add(const Entry& entry);

    int2 position;
    int line = 0;
    bool staysEmpty = false;  ///< Gets no gem.
    std::vector<Entry> entries;
};

/// A level as its text gives it, with every template known by name only, so that it can be completed and checked.
struct Draft {
    /// A `Mistake` when there is no such template, or it has another role than the one asked for.
    Entry Make(const std::string& name, int line, std::optional<Role> role = {}) const;

    Cell* At(int2 position);
    const Cell* At(int2 position) const;
    /// The entry of that name in the cell, if both exist.
    const Entry* Find(int2 position, std::string_view name) const;
    const Entry* FindGoal(std::string_view name) const;
    std::vector<const Cell*> CellsWith(std::string_view name) const;
    /// The outermost cell of each column, or row, on that side.
    std::vector<Cell*> Edge(Side side);

    bool IsDeep() const { return window > 0; }
    /// The line of a setting; that of the board when the text leaves it at its default.
    int LineOf(const std::string& key) const;
    bool Sets(const std::string& key) const { return settingLines.contains(key); }

    KindLookup kinds;
    std::map<std::string, int> settingLines;

    int2 size;
    std::vector<Cell> cells;  ///< From the bottom row up.
    Marks marks;

    Entry rule;
    std::optional<Entry> bonus;
    std::vector<Entry> goals;
    std::vector<Entry> extensions;  ///< With their level-wide parameters; the cells hold the others.
    LevelParameters parameters;
    int moves = 30;
    std::array<int, 3> stars{1000, 2000, 3000};
    int window = 0;  ///< Rows in play; 0 for all of them.
    std::string falling;
    std::string icon;

    /// The colours in play. The level file writes a chip's colour as its place in this list.
    std::vector<ItemColor> palette;
    int colorCount = 0;       ///< Asked for by number; 0 when not.
    bool isShuffled = false;  ///< Each play shows other colours.

    std::vector<Side> generatorEdges{Side::Top};
    std::vector<Side> exitEdges;
    LevelParameters spawn;  ///< Of the generators on the edges.
};

/// The templates that the compiler knows by name.
namespace Names {
inline const std::string gem = "SimpleChip";
inline const std::string generator = "Generator";
inline const std::string extendedGenerator = "GeneratorExtended";
inline const std::string colorGoal = "ColorCollectionGoal";
inline const std::string exit = "IngredientHolder";
inline const std::string belt = "ConveyorBelt";
inline const std::string heart = "FillTheHearts";
}  // namespace Names

}  // namespace LevelText
