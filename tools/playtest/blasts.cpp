/*
 * Works out which cells a bomb would strike, so that the bot can price a move before making it.
 * TapBlast first looks for a neighbour to mix with and hands a match to MixBlast; with none it
 * falls back on the bomb's own BlastAt. MixBlast calls BlastAt again when a colour bomb turns gems
 * into its partner's kind. The answers come from the board as it stands at the call, so they go
 * stale once it moves.
 */
#include "playtest/blasts.h"

#include <algorithm>

#include "board/slot.h"
#include "bombs/area_bomb.h"
#include "bombs/bomb_mixes.h"
#include "bombs/color_bomb.h"
#include "bombs/line_bomb.h"
#include "core/utils/collections.h"
#include "rules/tap/match_click_rule.h"

namespace {

constexpr int bigBlastReach = 4;  // the two area bombs' blast, in steps from its cell

// Keeps the list free of repeats: the bot scores each listed cell, so a cell hit twice would count
// twice.
void Add(std::vector<int2>& cells, int2 cell) {
    if (!Utils::Has(cells, cell)) cells.push_back(cell);
}

void Add(std::vector<int2>& cells, const std::vector<Ref<Slot>>& more) {
    for (const Ref<Slot>& cell : more) Add(cells, cell->position);
}

// Candidates come from the active cells alone, so a reach past the edge of the board adds nothing.
std::vector<int2> Within(int2 at, int reach) {
    std::vector<int2> cells;
    for (const Ref<Slot>& cell : *Slot::allActive)
        if (cell->position.EightSideDistanceTo(at) <= reach) cells.push_back(cell->position);
    return cells;
}

// A colour that is not physical matches nothing, even where a cell's own colour equals it.
std::vector<int2> OfColor(ItemColor color) {
    std::vector<int2> cells;
    for (const Ref<Slot>& cell : *Slot::allActive)
        if (ItemColorUtils::IsPhysicalColor(color) && cell->color() == color) cells.push_back(cell->position);
    return cells;
}

/// The colour that a plain colour bomb would draw is unknown; the bots hope for the commonest.
ItemColor CommonestColor() {
    // Stays Unknown when no gem has a physical colour. The strict comparison lets the earlier
    // colour win a tie: of the counts 5, 7 and 7 the second is kept.
    ItemColor best = ItemColor::Unknown;
    std::size_t most = 0;
    for (const ItemColor color : ItemColorUtils::physiscalColors)
        if (const std::size_t count = OfColor(color).size(); count > most)
            std::tie(best, most) = std::pair(color, count);
    return best;
}

// A hidden colour comes first, then the bomb's own if it is physical, and only then the guess.
ItemColor StrikeColor(const IChip& bomb) {
    if (const auto* gray = dynamic_cast<const NodeGrayBomb*>(&bomb)) return gray->HiddenColor();
    const ItemColor own = bomb.colored() ? bomb.colored()->color() : ItemColor::Unknown;
    return ItemColorUtils::IsPhysicalColor(own) ? own : CommonestColor();
}

// Mixes are matched by this reference, not by the chip on the board; a chip without an original
// gives a null one.
Ref<IChip> KindOf(const IChip& chip) {
    return chip.original ? chip.original->GetComponent<IChip>() : Ref<IChip>{};
}

}  // namespace

std::vector<int2> BlastAt(const IChip& kind, int2 at, ItemColor color) {
    // Starting with `at` means that a kind matched by no branch still clears its own cell.
    std::vector<int2> cells{at};
    if (const auto* line = dynamic_cast<const CrossBomb*>(&kind))
        Add(cells, LineDirections::Lines(at, line->Sides(), line->offset, true));
    else if (const auto* gray = dynamic_cast<const CrossGrayBomb*>(&kind))
        Add(cells, LineDirections::Lines(at, gray->Sides(), gray->offset, false));
    else if (dynamic_cast<const SimpleBomb*>(&kind))
        for (const int2 cell : Within(at, 2)) Add(cells, cell);
    else if (dynamic_cast<const GrayBomb*>(&kind))
        for (const int2 cell : Within(at, 1)) Add(cells, cell);
    else if (dynamic_cast<const NodeBomb*>(&kind))
        for (const int2 cell : OfColor(color)) Add(cells, cell);
    return cells;
}

namespace {

/// The cells that a mix of the bomb at `at` with its partner beside it strikes.
std::vector<int2> MixBlast(const BombMix& row, const IChip& bomb, const IChip& partner, int2 at, int2 partnerAt) {
    if (const Ref<CrossExplosionMix> lines = row.mix->GetComponent<CrossExplosionMix>()) {
        std::vector<int2> cells{at};
        Add(cells, LineDirections::Lines(at, lines->Sides(), lines->offset, false));
        return cells;
    }
    if (row.mix->GetComponent<BigExplosionMix>()) return Within(at, bigBlastReach);

    // A colour bomb leads: with another it takes everything, and otherwise it turns its colour into the
    // partner's kind.
    const bool bombLeads = dynamic_cast<const NodeBomb*>(&bomb) != nullptr;
    const IChip& prism = bombLeads ? bomb : partner;
    const IChip& other = bombLeads ? partner : bomb;
    // A reach of 100 stands for the whole board.
    if (dynamic_cast<const NodeBomb*>(&other)) return Within(at, 100);
    // Both bombs' cells go in first, since the targets need not include them. With a line bomb as
    // the partner and three gems of the colour, three line blasts are merged, and a cell where
    // they cross is listed once.
    std::vector<int2> cells{at, partnerAt};
    for (const int2 target : OfColor(StrikeColor(prism)))
        for (const int2 hit : BlastAt(other, target, ItemColor::Unknown)) Add(cells, hit);
    return cells;
}

}  // namespace

std::pair<std::vector<int2>, bool> TapBlast(const MatchClickRule& rule, const Slot& cell) {
    const Ref<IChip> bomb = cell.GetCurrentContent().As<IChip>();
    if (!bomb) return {{cell.position}, false};
    const Ref<IChip> bombKind = KindOf(*bomb);
    // The order of the rows decides: a mix in an earlier row wins over one in a later row,
    // whichever side its partner is on.
    for (const BombMix& row : rule.bombMixes) {
        for (const Side side : Utils::straightSides) {
            const Ref<Slot>& near = cell[side];
            const Ref<IChip> partner = near && near->isActiveSlot ? near->GetCurrentContent().As<IChip>() : nullptr;
            if (!partner || !(row.refPair() == Pair<Ref<IChip>>{bombKind, KindOf(*partner)})) continue;
            return {MixBlast(row, *bomb, *partner, cell.position, near->position), true};
        }
    }
    return {BlastAt(*bomb, cell.position, StrikeColor(*bomb)), false};
}
