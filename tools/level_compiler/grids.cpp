/*
 * Lays the grids of a level over one another to make the cells of the draft. The first grid fixes
 * the size and the holes; then every grid, the first included, adds its symbols to the cells that
 * exist.
 */
#include <fmt/format.h>

#include "level_compiler/legend.h"
#include "level_compiler/steps.h"

namespace LevelText {
namespace {

// In the first grid this makes a hole; in the others it is passed over just like ".", which leaves
// the cell as it is. "_" instead keeps the cell from being filled with a gem.
constexpr std::string_view noCell = "-";
constexpr std::string_view nothing = ".";
constexpr std::string_view noGem = "_";

void RequireSize(const Grid& grid, int2 size) {
    // MakeCells and ForEachPart index rows and words without a test of their own and rely on this
    // one.
    if (std::ssize(grid) != size.y)
        throw Mistake(grid[0].number, fmt::format("this grid has {} rows, but the first has {}", grid.size(), size.y));
    for (const Line& row : grid)
        if (std::ssize(row.words) != size.x)
            throw Mistake(row.number,
                          fmt::format("this row has {} cells, but the first has {}", row.words.size(), size.x));
}

void MakeCells(const Grid& grid, Draft& draft) {
    for (int y = 0; y < draft.size.y; ++y) {
        // The text starts with the top row, but y counts from the bottom: with 9 rows, y = 0 reads
        // grid[8].
        const Line& row = grid[draft.size.y - 1 - y];
        for (int x = 0; x < draft.size.x; ++x)
            if (row.words[x] != noCell) draft.cells.push_back({.position = {x, y}, .line = row.number});
    }
    if (draft.cells.empty()) throw Mistake(grid[0].number, "the board has no cell");
}

/// Calls `visit(cell, part, line)` for each of the parts that "+" joins, in reading order.
template <class Visit>
void ForEachPart(const Source& source, Draft& draft, Visit visit) {
    for (const Grid& grid : source.grids) {
        for (int i = 0; i < draft.size.x * draft.size.y; ++i) {
            const Line& row = grid[i / draft.size.x];
            // On a board of 5 x 4, i = 7 is the third word of the second row, so x = 2 and y = 4 -
            // 1 - 1 = 2.
            const int2 position{i % draft.size.x, draft.size.y - 1 - i / draft.size.x};
            const std::string& word = row.words[position.x];
            if (word == noCell || word == nothing) continue;

            Cell* cell = draft.At(position);
            if (!cell)
                throw Mistake(row.number, fmt::format("{} stands at {}, where the first grid has no cell", word,
                                                      position.ToString()));
            for (const std::string& part : Split(word, '+')) visit(*cell, part, row.number);
        }
    }
}

}  // namespace

void ReadGrids(const Source& source, Draft& draft) {
    if (source.grids.empty()) throw Mistake(1, "the level has no grid");
    const Grid& first = source.grids[0];
    draft.size = {static_cast<int>(first[0].words.size()), static_cast<int>(first.size())};
    // The first grid is tested as well, since its rows may differ from its own first row.
    for (const Grid& grid : source.grids) RequireSize(grid, draft.size);
    MakeCells(first, draft);

    // Marks first: a symbol may point at one further down.
    ForEachPart(source, draft, [&](const Cell& cell, const std::string& part, int) {
        // A mark may stand in several cells, and it keeps the positions of all of them.
        if (part.starts_with('@')) draft.marks[part].push_back(cell.position);
    });
    const Legend legend(source.legend);
    ForEachPart(source, draft, [&](Cell& cell, const std::string& part, int line) {
        if (part == noGem)
            cell.staysEmpty = true;
        else if (!part.starts_with('@'))
            cell.Add(legend.Read(part, line, draft));
    });
}

}  // namespace LevelText
