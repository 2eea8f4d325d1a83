// The swap rule: finding the swaps that would stand, and dealing a board that has no ready match.

#include "board/contents/chip.h"
#include "board/slot.h"
#include "core/random/picks.h"
#include "rules/swap/match_three_swap_rule.h"

namespace {

using Move = MatchThreeSwapRule::Move;

/// Each pair of neighbours once.
constexpr std::array searchSides{Side::Right, Side::Top};

/// Outweighs any match.
constexpr int mixPotential = 1000;

// Two chips without a colour do not count as equal.
bool HaveSameColor(const Ref<IChip>& a, const Ref<IChip>& b) {
    return a && b && (a->colored() != nullptr) && (b->colored() != nullptr) &&
           a->colored()->color() == b->colored()->color();
}

// Compares the two direct neighbours on opposite sides. Red to the left and right bars red; red to
// the left and above does not.
bool WouldCompleteALine(ItemColor color, const LevelRule::NearColors& nears) {
    const auto matchesAt = [&](Side side) {
        const ItemColor* near = nears.find(side);
        return near && ItemColorUtils::IsMatchWith(*near, color);
    };
    return Utils::Contains(Utils::straightSides,
                           [&](Side side) { return matchesAt(side) && matchesAt(Utils::MirrorSide(side)); });
}

}  // namespace

std::vector<Move> MatchThreeSwapRule::FindMoves() {
    std::vector<Move> moves;
    for (const Side side : searchSides)
        for (const Ref<Slot>& slot : *Slot::allActive)
            if (std::optional<Move> move = TryMove(slot, side)) moves.push_back(std::move(*move));
    return moves;
}

// Stops at the first move found, which matters to Shuffle, as it may ask after every deal.
bool MatchThreeSwapRule::IsThereAnyMoves() {
    for (const Side side : searchSides)
        for (const Ref<Slot>& slot : *Slot::allActive)
            if (TryMove(slot, side)) return true;
    return false;
}

std::optional<Move> MatchThreeSwapRule::TryMove(const Ref<Slot>& slot, Side side) {
    const Ref<Slot> neighbour = (*slot)[side];
    if (!neighbour || !neighbour->isActiveSlot || !HoldsSwappableChips(*slot, *neighbour)) return {};

    Move move{.from = slot->position, .to = neighbour->position};
    // Mixes are settled before the colours are compared, so two bombs of one colour can still be a
    // move.
    if (FindMix(slot->chip(), neighbour->chip())) {
        move.solution.contents = {slot->chip(), neighbour->chip()};
        move.potencial = mixPotential;
        return move;
    }
    if (HaveSameColor(slot->chip(), neighbour->chip())) return {};

    // From here to the second call the board really holds the swapped chips. There must be no
    // return in between, or they would stay swapped.
    AnalizSwap(move);
    for (const Ref<Slot>& cell : {slot, neighbour}) {
        std::optional<Solution> solution = MatchAnaliz(cell);
        if (!solution) continue;
        // The move is rated by the sum of its matches but keeps the larger one: matches of 3 and 4
        // give 7 and the solution of 4. On a tie the neighbour's replaces the first.
        move.potencial += solution->potential;
        if (solution->potential >= move.solution.potential) move.solution = std::move(*solution);
    }
    AnalizSwap(move);
    if (move.potencial == 0) return {};
    return move;
}

void MatchThreeSwapRule::AnalizSwap(const Move& move) const {
    const Ref<Slot> from = Slot::allActive->Get(move.from);
    const Ref<Slot> to = Slot::allActive->Get(move.to);
    if (!from || !to) return;
    // Both chips are read before either is set, as the first SetChip changes what a cell holds.
    // With one empty cell the lone chip crosses over, and the second call brings it back.
    const Ref<IChip> leaving = from->chip();
    const Ref<IChip> arriving = to->chip();
    if (!oneChipsSwaps && !(leaving && arriving)) return;
    if (leaving) to->SetChip(leaving);
    if (arriving) from->SetChip(arriving);
}

std::optional<LevelRule::Colors> MatchThreeSwapRule::ColorGeneration(const Colors& colors, const NearColors& nears,
                                                                     GenerationType type) {
    if (type == GenerationType::AllUnkonwn || type == GenerationType::EvenFinal) return UnlikeNeighbours(colors, nears);

    const Colors allowed = Utils::Where(colors, [&](ItemColor color) { return !WouldCompleteALine(color, nears); });
    // If every colour would complete a line, the full list is used again, so a cell gets a colour
    // even at the price of a ready match.
    return Colors{Utils::GetRandom(allowed.empty() ? colors : allowed)};
}
