/*
 * Finds and makes the parts of a draft: entries by name, cells by position, and the rim of the
 * board by side. Find and At search their lists from the front and answer null when nothing fits.
 * The pointers they give lead into the draft's own vectors, so they hold only until that vector
 * grows.
 */
#include "level_compiler/draft.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "level_compiler/source.h"

namespace LevelText {
namespace {

// In the order of Role, whose value is the index; each completes the sentence "... is not ...".
constexpr std::array roleNames{"a chip", "a blocker", "a modifier", "an extension", "a goal", "a rule", "a bonus"};

const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

Entry* Cell::Find(std::string_view name) {
    return const_cast<Entry*>(Named(entries, name));  // NOLINT(*-const-cast): the const lookup, on a cell that is not
}

const Entry* Cell::Find(std::string_view name) const {
    return Named(entries, name);
}

bool Cell::Has(Role role) const {
    return std::ranges::any_of(entries, [role](const Entry& entry) { return entry.kind.role == role; });
}

void Cell::Add(const Entry& entry) {
    if (Entry* present = Find(entry.name)) {
        // A parameter given again replaces the old value and the others stay: a=1 b=2 with b=3 c=4
        // added becomes a=1 b=3 c=4. The line, kind and drops remain those of the first entry.
        for (const LevelParameter& parameter : entry.parameters) (*present)[parameter.name] = parameter;
    } else {
        entries.push_back(entry);
    }
}

Entry Draft::Make(const std::string& name, int line, std::optional<Role> role) const {
    const std::optional<Kind> kind = kinds(name);
    if (!kind) throw Mistake(line, fmt::format("there is no template \"{}\" that a level can use", name));
    if (role && kind->role != *role)
        throw Mistake(line, fmt::format("{} is not {}", name, roleNames.at(static_cast<std::size_t>(*role))));
    return {.name = name, .kind = *kind, .line = line};
}

Cell* Draft::At(int2 position) {
    return const_cast<Cell*>(std::as_const(*this).At(position));  // NOLINT(*-const-cast): the same, not const
}

const Cell* Draft::At(int2 position) const {
    // Searched rather than computed from x and y, because holes in the board have no cell in the
    // list.
    const auto cell = std::ranges::find(cells, position, &Cell::position);
    return cell == cells.end() ? nullptr : &*cell;
}

const Entry* Draft::Find(int2 position, std::string_view name) const {
    const Cell* cell = At(position);
    return cell ? cell->Find(name) : nullptr;
}

const Entry* Draft::FindGoal(std::string_view name) const {
    return Named(goals, name);
}

std::vector<const Cell*> Draft::CellsWith(std::string_view name) const {
    std::vector<const Cell*> found;
    for (const Cell& cell : cells)
        if (cell.Find(name)) found.push_back(&cell);
    return found;
}

std::vector<Cell*> Draft::Edge(Side side) {
    const auto isOutermost = [&](int2 position) {
        // Walks outwards over holes until it leaves the board. If a column lacks its top cell, the
        // one below still counts as its top edge; a cell beneath a hole with another cell above it
        // does not.
        for (int2 beyond = position + side; beyond.IsItHit(0, 0, size.x - 1, size.y - 1); beyond = beyond + side)
            if (At(beyond)) return false;
        return true;
    };
    std::vector<Cell*> edge;
    for (Cell& cell : cells)
        if (isOutermost(cell.position)) edge.push_back(&cell);
    return edge;
}

int Draft::LineOf(const std::string& key) const {
    // Cells run from the bottom row up, so the last one stands in the highest row that has any.
    // There must be at least one cell.
    return Sets(key) ? settingLines.at(key) : cells.back().line;
}

}  // namespace LevelText
