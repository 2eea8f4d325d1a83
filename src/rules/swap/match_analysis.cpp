// The swap rule: finding the match that passes through a cell.

#include "board/contents/chip.h"
#include "board/slot.h"
#include "core/utils/collections.h"
#include "rules/swap/match_three_swap_rule.h"

namespace {

using Contents = std::vector<Ref<ISlotContent>>;
using Solution = MatchThreeSwapRule::Solution;

/// Besides the analysed cell.
constexpr std::size_t shortestLine = 2;

// Missing content and content without a colour both give Unknown, so callers need no null check of
// their own.
ItemColor ColorOf(const Ref<ISlotContent>& content) {
    const IColored* colored = content ? content->colored() : nullptr;
    return colored ? colored->color() : ItemColor::Unknown;
}

// The slot is tested before its modifiers are read. Content that passes therefore has a slot,
// which IsLockedIn and CellsOf rely on.
bool MayTakePart(const Ref<ISlotContent>& content) {
    return content && content->slot && !content->destroying && !content.Is<ICannotMatch>() &&
           !content->slot->GetModifier<IModifierBlockChip>();
}

/// The content of that cell, when it can carry on a match of that colour.
Ref<ISlotContent> Partner(int2 position, ItemColor color) {
    const Ref<Slot> slot = Slot::allActive->Get(position);
    if (!slot) return {};
    Ref<ISlotContent> content = slot->GetCurrentContent();
    if (ItemColorUtils::IsMatchWith(ColorOf(content), color) && MatchThreeSwapRule::IsInteractableContent(content))
        return content;
    return {};
}

/// The partners on both sides of the cell, nearest first; none when they are too few for a line.
Contents LineThrough(int2 cell, Side side, ItemColor color) {
    // The walk goes one way until a cell yields no partner, then starts again beside the analysed
    // cell and goes the other way. That cell itself is not in the list: with partners at x = 2 and
    // x = 4 around a cell at x = 3, the two partners make a line of three.
    Contents line;
    for (const Side way : {side, Utils::MirrorSide(side)})
        for (int2 position = cell + way; const Ref<ISlotContent> partner = Partner(position, color);
             position = position + way)
            line.push_back(partner);
    if (line.size() < shortestLine) line.clear();
    return line;
}

/// The other three corners of every square that has the cell as one.
Contents SquaresAt(int2 cell, ItemColor color) {
    // Squares that lie side by side share a corner, so the list may hold duplicates. In the middle
    // of a 3 x 3 block of one colour it gets 12 entries for 8 cells; Analyse drops the repeats.
    Contents squares;
    for (const Side side : Utils::straightSides) {
        std::array<Ref<ISlotContent>, 3> corners;
        // The search of a square stops at the first corner that is no partner, and two corners out
        // of three add nothing.
        int found = 0;
        while (found < 3 && (corners[found] = Partner(cell + Utils::RotateSide(side, found), color))) ++found;
        if (found == 3) squares.insert(squares.end(), corners.begin(), corners.end());
    }
    return squares;
}

bool IsLockedIn(const Ref<ISlotContent>& content) {
    return Utils::Contains(content->slot->Content(),
                           [](const Ref<ISlotContent>& other) { return other.Is<IDestroyByInsideChip>(); });
}

}  // namespace

bool MatchThreeSwapRule::IsInteractableChip(const Ref<ISlotContent>& content) {
    return MayTakePart(content) && content.Is<IChip>();
}

// Wider than IsInteractableChip in one way, as coloured content that is not a chip may carry a
// match on, and narrower in another, as a chip that is falling may not.
bool MatchThreeSwapRule::IsInteractableContent(const Ref<ISlotContent>& content) {
    const Ref<IChip> chip = content.As<IChip>();
    return MayTakePart(content) && !(chip && chip->falling);
}

std::optional<Solution> MatchThreeSwapRule::MatchAnaliz(const Ref<Slot>& slot) const {
    if (!slot) return {};
    const Ref<ISlotContent> content = slot->GetCurrentContent();
    const ItemColor color = ColorOf(content);
    // Unknown also takes this path, and Analyse turns it down because it is not a physical colour.
    if (!ItemColorUtils::IsUniversalColor(color)) return Analyse(*slot, content, color);

    // A chip of every colour takes that of the neighbour with which it makes the most.
    std::optional<Solution> best;
    for (const Side side : Utils::straightSides) {
        const Ref<Slot> neighbour = (*slot)[side];
        const ItemColor candidate = neighbour ? ColorOf(neighbour->GetCurrentContent()) : ItemColor::Unknown;
        std::optional<Solution> found = Analyse(*slot, content, candidate);
        // The comparison is strict, so on a tie the side tried first keeps its colour. If one
        // neighbour's colour gives a match of 3 and another's a match of 4, the chip counts as the
        // second colour.
        if (found && (!best || found->potential > best->potential)) best = std::move(found);
    }
    return best;
}

std::optional<Solution> MatchThreeSwapRule::Analyse(Slot& slot, const Ref<ISlotContent>& content,
                                                    ItemColor color) const {
    if (!ItemColorUtils::IsPhysicalColor(color)) return {};
    const Contents row = LineThrough(slot.position, Side::Right, color);
    const Contents column = LineThrough(slot.position, Side::Top, color);
    const Contents corners = squares ? SquaresAt(slot.position, color) : Contents{};
    if ((row.empty() && column.empty() && corners.empty()) || !IsInteractableChip(content)) return {};

    // The analysed content goes in first and the order of the parts is kept, because
    // GetCenteredSlot picks the middle of a line by index.
    Solution solution{.contents = {content}, .color = color, .x = slot.position.x, .y = slot.position.y};
    solution.horizontal = !row.empty();
    solution.vertical = !column.empty();
    solution.square = !corners.empty();
    // A partner may belong to both a line and a square. A row of three with a 2 x 2 on its first
    // two cells, analysed at the shared corner, gives 1 + 2 + 2 = 5 contents, not 6. A lone 2 x 2
    // gives 4, with only the square flag set, since one partner in a direction is no line.
    for (const Contents* part : {&row, &column, &corners})
        for (const auto& partner : *part)
            if (!Utils::Has(solution.contents, partner)) solution.contents.push_back(partner);
    solution.count = solution.potential = static_cast<int>(solution.contents.size());
    return solution;
}

std::vector<Solution> MatchThreeSwapRule::FindSolutions() const {
    std::vector<Solution> solutions;
    for (const Ref<Slot>& slot : *Slot::allActive) {
        std::optional<Solution> solution = MatchAnaliz(slot);
        // Chips that a level starts with behind locks do not clear themselves.
        if (solution && !std::ranges::all_of(solution->contents, IsLockedIn)) solutions.push_back(std::move(*solution));
    }
    return solutions;
}

bool MatchThreeSwapRule::IsThereAnySolutions() {
    return !FindSolutions().empty();
}
