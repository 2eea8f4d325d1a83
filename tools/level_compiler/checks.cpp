#include <fmt/format.h>

#include <algorithm>

#include "board/level/level_design.h"
#include "level_compiler/steps.h"

namespace LevelText {
namespace {

/// An entry where it stands.
struct Placed {
    [[noreturn]] void Refuse(std::string_view why) const {
        throw Mistake(entry.line, fmt::format("{} at {} {}", entry.name, position.ToString(), why));
    }

    /// The cell that its parameter "direction" points at.
    int2 Ahead() const {
        const auto side = static_cast<Side>(entry["direction"].Int());
        if (!entry.HasParameter("direction") || !Utils::IsStraight(side)) Refuse("needs a direction");
        return position + side;
    }

    std::vector<int2> Footprint() const {
        std::vector<int2> cells;
        cells.reserve(entry.kind.shape.size());
        for (const int2 offset : entry.kind.shape) cells.push_back(position + offset);
        return cells.empty() ? std::vector{position} : cells;
    }

    int2 position;
    const Entry& entry;
};

/// Every entry of the board, or only those of one template.
std::vector<Placed> All(const Draft& draft, std::string_view name = {}) {
    std::vector<Placed> all;
    for (const Cell& cell : draft.cells)
        for (const Entry& entry : cell.entries)
            if (name.empty() || entry.name == name) all.push_back({cell.position, entry});
    return all;
}

void BoardFitsTheScreen(const Draft& draft) {
    const int rowsInPlay = draft.IsDeep() ? draft.window : draft.size.y;
    if (draft.size.x > LevelDesign::maxSize || rowsInPlay > LevelDesign::maxSize ||
        draft.size.y > LevelDesign::maxDeepHeight)
        throw Mistake(draft.LineOf("window"),
                      fmt::format("a board shows at most {0} x {0} cells, as a window on at most {1} rows",
                                  LevelDesign::maxSize, LevelDesign::maxDeepHeight));
}

void LayersExist(const Draft& draft) {
    for (const Placed& placed : All(draft)) {
        const int layer = placed.entry["layer"].Int();
        if (placed.entry.HasParameter("layer") && (layer < 1 || layer > placed.entry.kind.layers))
            placed.Refuse(fmt::format("has no layer {}", layer));
    }
}

void BigObjectsLieOnTheBoard(const Draft& draft) {
    for (const Placed& placed : All(draft))
        for (const int2 covered : placed.Footprint())
            if (!draft.At(covered)) placed.Refuse(fmt::format("covers {}, where there is no cell", covered.ToString()));
}

bool Clash(const Kind& a, const Kind& b) {
    if (a.role == b.role)
        return a.role == Role::Chip || a.role == Role::Block || (!a.shape.empty() && !b.shape.empty());
    return (a.isSolid && b.role == Role::Chip) || (b.isSolid && a.role == Role::Chip);
}

void ContentsHaveRoom(const Draft& draft) {
    std::map<std::pair<int, int>, std::vector<const Entry*>> occupants;
    for (const Placed& placed : All(draft)) {
        for (const int2 covered : placed.Footprint()) {
            std::vector<const Entry*>& others = occupants[{covered.x, covered.y}];
            for (const Entry* other : others)
                if (Clash(other->kind, placed.entry.kind)) placed.Refuse("cannot share a cell with " + other->name);
            others.push_back(&placed.entry);
        }
    }
}

/// Only chips and one-cell blockers are recoloured when the colours are shuffled.
void ColoredBigObjectsHaveFixedColors(const Draft& draft) {
    if (!draft.isShuffled) return;
    for (const char* name : {"ColorCrystal", "FireworksBox", "LargeWoodAndColorBottle"})
        for (const Placed& placed : All(draft, name)) placed.Refuse("cannot follow shuffled colours");
}

/// A tutorial names cells by the gems it expects in them.
void TutorialsKeepTheirColors(const Draft& draft) {
    if (!draft.isShuffled) return;
    for (const Entry& extension : draft.extensions)
        if (extension.name == "Dialogue")
            throw Mistake(extension.line, "a tutorial needs the colours it is written with, not shuffled ones");
}

void TeleportsLeadSomewhere(const Draft& draft) {
    for (const Placed& teleport : All(draft, "Teleport")) {
        const int2 target = teleport.entry["target"].Coordinate;
        if (!teleport.entry.HasParameter("target") || !draft.At(target) || target == teleport.position)
            teleport.Refuse("needs another cell as its target");
    }
}

/// Each must lead to another of its kind, and no two to the same: then all of them lie on closed loops.
template <class Next>
void RequireLoops(const Draft& draft, std::string_view name, Next next) {
    std::vector<int2> fed;
    for (const Placed& placed : All(draft, name)) {
        const int2 target = next(placed);
        if (!draft.Find(target, name))
            placed.Refuse(fmt::format("leads to {}, where there is none", target.ToString()));
        if (std::ranges::count(fed, target) > 0)
            placed.Refuse(fmt::format("is the second to lead to {}", target.ToString()));
        fed.push_back(target);
    }
}

void RiversAreClosed(const Draft& draft) {
    RequireLoops(draft, "River", [](const Placed& river) { return river.Ahead(); });
}

void BeltsAreWhole(const Draft& draft) {
    RequireLoops(draft, Names::belt, [&](const Placed& belt) {
        const int2 ahead = belt.Ahead();
        if (!belt.entry["exit"].Bool() || belt.entry["enter"].Bool()) return ahead;
        for (const Placed& other : All(draft, Names::belt))
            if (other.entry["enter"].Bool() && other.entry["index"].Int() == belt.entry["index"].Int())
                return other.position;
        belt.Refuse("is an exit without an entry of its index");
    });
}

/// Where the blockers stand that a heart's step leaves standing, and would stay in its way for good.
std::vector<std::pair<int2, std::string_view>> WhatHeartsCannotBreak(const Draft& draft) {
    // Besides the wall block, the bag, the torch and another heart: a cage that no blast has struck stands a hit
    // without a context, a vault opens to blasts alone, a box waits for all its fireworks, a wood of coloured bottles
    // for a bottle of the colour it wants, and a shell is never destroyed.
    const std::string_view unbroken[] = {
        "UndeadBlocker",           "BagAndKey", "Torch",     "MonkeyInCage", "DiamondVault", "FireworksBox",
        "LargeWoodAndColorBottle", "Shell",     Names::heart};
    std::vector<std::pair<int2, std::string_view>> standing;
    for (const std::string_view name : unbroken)
        for (const Placed& placed : All(draft, name))
            for (const int2 covered : placed.Footprint()) standing.emplace_back(covered, name);
    return standing;
}

void HeartsReachTheirHolders(const Draft& draft) {
    const std::vector<std::pair<int2, std::string_view>> standing = WhatHeartsCannotBreak(draft);
    std::vector<int2> taken;
    for (const Placed& heart : All(draft, Names::heart)) {
        int2 position = heart.position;
        for (const std::string& step : Split(heart.entry["paths"].Text, '|')) {
            if (step.empty()) heart.Refuse("needs a route");
            position = ReadCell(step, draft.marks, heart.entry.line);
            if (!draft.At(position)) heart.Refuse(fmt::format("walks over {}, where there is no cell", step));
            const auto blocker = std::ranges::find_if(
                standing, [&](const auto& stands) { return stands.first == position && position != heart.position; });
            if (blocker != standing.end())
                heart.Refuse(fmt::format("walks onto the {} at {}, which its steps do not break", blocker->second,
                                         position.ToString()));
        }
        if (!draft.Find(position, "HeartHolder") || std::ranges::count(taken, position) > 0)
            heart.Refuse(fmt::format("ends its walk at {}, where no holder waits for it", position.ToString()));
        taken.push_back(position);
    }
}

void RabbitsSitInLawns(const Draft& draft) {
    for (const Placed& rabbit : All(draft, "Rabbit"))
        if (!draft.Find(rabbit.position, "Lawn")) rabbit.Refuse("needs a lawn");
}

void CarriedGoalsHaveExits(const Draft& draft) {
    for (const char* name : {"IngredientsGoal", "Ingredients2Goal", "MonkeyGoal"})
        if (const Entry* goal = draft.FindGoal(name); (goal != nullptr) && draft.CellsWith(Names::exit).empty())
            throw Mistake(goal->line, goal->name + " needs exits");
}

/// Fruit comes only from the board and from generators that are told to make it.
void CarriedFruitCanArrive(const Draft& draft) {
    const std::pair<const char*, const char*> kinds[] = {{"IngredientsGoal", "IngredientChip"},
                                                         {"Ingredients2Goal", "Ingredient2Chip"}};
    for (const auto& [goalName, chip] : kinds) {
        const Entry* goal = draft.FindGoal(goalName);
        if (!goal) continue;
        if ((*goal)["active"].Int() < 1) throw Mistake(goal->line, goal->name + " needs active=1 or more");
        const std::string condition = std::string("condition_") + chip;
        const bool generated = std::ranges::any_of(
            All(draft, Names::generator), [&](const Placed& generator) { return generator.entry[condition].Bool(); });
        const auto placed = std::ssize(All(draft, chip));
        if (!generated && placed < (*goal)["target"].Int())
            throw Mistake(goal->line,
                          fmt::format("{} asks for more than the board holds: add \"spawn: {}\"", goal->name, chip));
    }
}

/// Monkeys are never generated: each one that a goal asks for comes out of a cage, or stands on the board already.
void MonkeysAreThere(const Draft& draft) {
    const Entry* goal = draft.FindGoal("MonkeyGoal");
    if (!goal) return;
    const auto monkeys = std::ssize(All(draft, "MonkeyInCage")) + std::ssize(All(draft, "Monkey"));
    if (monkeys < (*goal)["target"].Int())
        throw Mistake(goal->line, fmt::format("{} asks for {} monkeys, and the board holds {}", goal->name,
                                              (*goal)["target"].Int(), monkeys));
}

/// Chips rise under the flood and fall above it.
void FloodsAreFedFromBothEnds(const Draft& draft) {
    const Entry* flood = draft.FindGoal("FloodGoal");
    if (!flood) return;
    const auto feeds = [&](int row) {
        return std::ranges::any_of(draft.cells, [row](const Cell& cell) {
            return cell.position.y == row && (cell.Find(Names::generator) || cell.Find(Names::extendedGenerator));
        });
    };
    if (!feeds(0) || !feeds(draft.size.y - 1)) throw Mistake(flood->line, "a flood needs generators: top bottom");
}

/// A pearl matches every colour: two of them in three cells of a row or column that hold chips are a line before the
/// first move, whatever gem lies beside them.
void PearlsStartNoLine(const Draft& draft) {
    const std::string pearl = "Pearl";
    const auto holdsChip = [&](int2 position) {
        const Cell* cell = draft.At(position);
        return cell && cell->Has(Role::Chip);
    };
    for (const Placed& placed : All(draft, pearl)) {
        for (const Side side : {Side::Right, Side::Top}) {
            const int2 step = Utils::ToInt2(side);
            for (const int2 start : {placed.position, placed.position - step}) {
                const int2 cells[]{start, start + step, start + step + step};
                const auto pearls = std::ranges::count_if(cells, [&](int2 at) { return draft.Find(at, pearl); });
                if (pearls >= 2 && std::ranges::all_of(cells, holdsChip))
                    placed.Refuse("and another pearl make a line with whatever lies beside them");
            }
        }
    }
}

void DeepLevelsHaveALeadingGoal(const Draft& draft) {
    if (draft.IsDeep() && std::ranges::none_of(draft.goals, [](const Entry& goal) { return goal.kind.leadsWindow; }))
        throw Mistake(draft.LineOf("window"), "a deep level needs a collection or flood goal to move its window");
}

/// A new rule for levels is a function above and its name here. Later ones may rely on earlier ones.
constexpr void (*checks[])(const Draft&) = {
    BoardFitsTheScreen,
    LayersExist,
    BigObjectsLieOnTheBoard,
    ContentsHaveRoom,
    ColoredBigObjectsHaveFixedColors,
    TutorialsKeepTheirColors,
    TeleportsLeadSomewhere,
    RiversAreClosed,
    BeltsAreWhole,
    HeartsReachTheirHolders,
    RabbitsSitInLawns,
    CarriedGoalsHaveExits,
    CarriedFruitCanArrive,
    MonkeysAreThere,
    FloodsAreFedFromBothEnds,
    PearlsStartNoLine,
    DeepLevelsHaveALeadingGoal,
};

}  // namespace

void Check(const Draft& draft) {
    for (const auto check : checks) check(draft);
}

void CheckForPlayers(const Draft& draft) {
    for (const std::string key : {"moves", "stars", "goal"})
        if (!draft.Sets(key)) throw Mistake(draft.LineOf(key), "a level of the game must set its " + key);
    if (std::ranges::all_of(draft.goals, [](const Entry& goal) { return goal.name == "TimerGoal"; }))
        throw Mistake(draft.LineOf("goal"), "the level would be won before its first move");
    if (const Entry* bears = draft.FindGoal("GummyBearGoal");
        (bears != nullptr) && draft.CellsWith("GummyBear").empty())
        throw Mistake(bears->line, "the level has no gummy bear to dig out");
    const int rows = draft.size.y;
    if (const Entry* flood = draft.FindGoal("FloodGoal"); flood && (*flood)["count"].Int() >= rows)
        throw Mistake(flood->line, fmt::format("the flood starts at the top: the board has {} rows", rows));
    if (std::min(draft.size.x, draft.size.y) < LevelDesign::minSize)
        throw Mistake(draft.cells.back().line,
                      fmt::format("a board has at least {0} x {0} cells", LevelDesign::minSize));
}

}  // namespace LevelText
