// The swap rule: one pass that clears matches and leaves their bombs.

#include <algorithm>

#include "board/contents/board_lock.h"
#include "board/contents/chip.h"
#include "board/effects/effect.h"
#include "board/field_assistant.h"
#include "board/hit_context.h"
#include "board/slot.h"
#include "board/tuning.h"
#include "core/random/picks.h"
#include "engine/base/time.h"
#include "rules/host/level_host.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "rules/swap/match_three_swap_rule.h"

namespace {

using Solution = MatchThreeSwapRule::Solution;
using Shape = MatchThreeSwapRule::Combination::Type;

/// From this many chips on, a match may be a blob and not a line, so its extent is measured too.
constexpr int blobCount = 5;
constexpr int lineBombSpan = 4;
constexpr int colorBombSpan = 5;

// Starts slowly and speeds up: halfway through the time only about 0.29 of the way is covered.
float easeInSine(float start, float end, float value) {
    return Lerp(start, end, 1 - std::cos(value * pi / 2));
}

// Keeps the order of the contents. Each of them must still be in a slot, so this has to run before
// the match is struck.
std::vector<Ref<Slot>> CellsOf(const Solution& solution) {
    std::vector<Ref<Slot>> cells;
    cells.reserve(solution.contents.size());
    for (const auto& content : solution.contents) cells.push_back(content->slot);
    return cells;
}

/// In columns and rows.
int2 ExtentOf(const Solution& solution) {
    int2 low = solution.contents.front()->slot->position;
    int2 high = low;
    for (const Ref<Slot>& cell : CellsOf(solution)) {
        low = {std::min(low.x, cell->position.x), std::min(low.y, cell->position.y)};
        high = {std::max(high.x, cell->position.x), std::max(high.y, cell->position.y)};
    }
    // Both ends count, hence the added one: columns 2 to 5 have an extent of 4. The solution must
    // hold at least one content.
    return high - low + int2::one;
}

// A row of three with a 2 x 2 on it has five chips and counts as horizontal, but it is only 3
// columns wide, so a horizontal row with a line bomb turns it down. A colour bomb needs 5 cells in
// the row's direction, or in either direction for a cross.
bool IsLongEnough(const MatchThreeSwapRule::Combination& row, const Solution& solution) {
    if (solution.count < blobCount) return true;
    const bool colorBomb = row.bomb.Is<IColorBomb>();
    if (!colorBomb && !row.bomb.Is<ILineBomb>()) return true;

    const int span = colorBomb ? colorBombSpan : lineBombSpan;
    const int2 extent = ExtentOf(solution);
    if (row.type == Shape::Horizontal) return extent.x >= span;
    if (row.type == Shape::Vertical) return extent.y >= span;
    return row.type != Shape::Cross || !colorBomb || std::max(extent.x, extent.y) >= span;
}

/// The largest first, and of those that share a cell only the first.
std::vector<Solution> WithoutOverlaps(std::vector<Solution> solutions) {
    // The corner of an L of five sees all five chips, while its ends see only their own three.
    // Taking the largest first keeps the L whole. Ties go to the lowest row and then the leftmost
    // cell, so a straight row is represented by its left end.
    std::ranges::sort(solutions, {}, [](const Solution& one) { return std::tuple(-one.potential, one.y, one.x); });
    std::vector<Ref<Slot>> taken;
    // One taken or unusable cell rejects the whole solution; it is not cut down to the rest.
    const auto isUnavailable = [&](const Ref<ISlotContent>& content) {
        const Ref<Slot> cell = content ? content->slot : Ref<Slot>{};
        return !cell || !cell->isActiveSlot || !cell->GetCurrentContent().Is<IColored>() || Utils::Has(taken, cell);
    };

    std::vector<Solution> accepted;
    for (Solution& solution : solutions) {
        if (Utils::Contains(solution.contents, isUnavailable)) continue;
        for (const auto& content : solution.contents) taken.push_back(content->slot);
        accepted.push_back(std::move(solution));
    }
    return accepted;
}

}  // namespace

/// An accepted solution, with the cells in which its contents stood: by the end of a flight they may be elsewhere.
struct MatchThreeSwapRule::Match {
    struct Member {
        Ref<ISlotContent> content;
        Ref<Slot> cell;
        bool merges = false;  ///< into the new bomb; a bomb goes off instead
    };

    // cells is built from the member solution, not from the moved-out argument. This relies on
    // solution being declared before cells, since members are initialised in order of declaration.
    explicit Match(Solution chosen) : solution(std::move(chosen)), cells(CellsOf(solution)) {
        // Without a bomb to make, nothing merges and Strike hits every cell at once.
        for (const auto& content : solution.contents)
            members.push_back({content, content->slot, solution.bomb && !content.Is<IBomb>()});
        std::ranges::sort(members, {}, [](const Member& member) {
            return std::pair(member.cell->position.y, member.cell->position.x);
        });
    }

    /// The cells whose chips merge are kept out of every hit until they have arrived.
    void Strike() const {
        int score = 0;
        const HitContextPtr context = HitContext::Make(cells, HitReason::Matching, 0);
        for (const Member& member : members) {
            if (member.merges) {
                member.cell->isActiveSlot = false;
                continue;
            }
            member.content->birthDate = -1;
            score += member.cell->Hit(context);
        }
        // ChooseBomb looks for this slot even when no bomb is earned, so plain matches have a
        // place for their score too. The sum covers the cells struck here, not those that merge
        // later.
        if (solution.bombSlot)
            LevelHost::Get().scores->ShowScore(solution.bombSlot->Position(), score, solution.color, 1);
    }

    // The path is computed from the cell and not from where the chip is now, so progress alone
    // fixes the position and 1 puts the chip exactly on the bomb's cell.
    void Gather(float progress) const {
        const Vec2 to = solution.bombSlot->Position();
        for (const Member& member : members) {
            if (!member.merges || !member.content.Is<IChip>()) continue;
            const Vec2 from = member.cell->Position();
            member.content->Owner().SetPosition(
                {easeInSine(from.x, to.x, progress), easeInSine(from.y, to.y, progress)});
        }
    }

    void Merge() const {
        const HitContextPtr context = HitContext::Make(cells, HitReason::Matching, 0);
        for (const Member& member : members) {
            // The cell has to be active again before it is hit. It stays inactive if the board no
            // longer has this very cell at its position.
            if (member.merges) member.cell->isActiveSlot = Slot::allActive->Get(member.cell->position) == member.cell;
            // What has moved into the cell since the match was struck is spared.
            if (member.content && member.content->slot == member.cell) member.cell->Hit(context);
        }
    }

    Solution solution;
    std::vector<Ref<Slot>> cells;
    std::vector<Member> members;  ///< row by row from the bottom left
};

Routine MatchThreeSwapRule::MatchSolutions(std::vector<Solution> solutions) {
    if (!SessionInfo::current->isPlaying) co_return;
    // Raised once per pass and kept in a local, so that all bombs of the pass get the same number
    // even if matchDate changes while the chips gather.
    const int birthDate = ++matchDate;

    // Bombs and cells are settled for every match before the first one is struck, because a hit
    // may remove contents that the later steps would still look up.
    std::vector<Match> matches;
    for (Solution& solution : WithoutOverlaps(std::move(solutions))) {
        ChooseBomb(solution);
        matches.emplace_back(std::move(solution));
    }
    const std::vector<Match> bombMakers =
        Utils::Where(matches, [](const Match& match) { return static_cast<bool>(match.solution.bomb); });

    if (Project::onBombCombined)
        for (const Match& match : bombMakers)
            Project::onBombCombined(match.solution.contents, match.solution.bombSlot->Owner());
    for (const Match& match : matches) match.Strike();
    matchTrick += static_cast<int>(matches.size());
    // A pass without bombs ends here, without waiting for a frame.
    if (bombMakers.empty()) co_return;

    co_await GatherChips(bombMakers);
    // Merge empties the cells first, then the bomb is put into its own cell, which is usually one
    // of them.
    for (const Match& match : bombMakers) {
        match.Merge();
        AddBomb(match.solution, birthDate);
    }
}

void MatchThreeSwapRule::ChooseBomb(Solution& solution) const {
    solution.bombSlot = solution.GetCenteredSlot([](const Ref<ISlotContent>& content) { return content.Is<IChip>(); });
    // With no chip's cell to take a bomb, any cell of the match will do, and no bomb is chosen.
    if (!solution.bombSlot) {
        solution.bombSlot = solution.GetCenteredSlot({});
        return;
    }
    const auto row = std::ranges::find_if(combinations, [&](const Combination& candidate) {
        return Fits(candidate, solution) && IsLongEnough(candidate, solution);
    });
    if (row == combinations.end()) return;
    // The swap has been used up: a later match through this cell is no longer centred on it for
    // that reason.
    std::erase(*lastSwaped, solution.bombSlot);
    solution.bomb = row->bomb;
}

bool MatchThreeSwapRule::Fits(const Combination& row, const Solution& solution) const {
    if (solution.count < row.minCount) return false;
    if (row.type == Shape::Any || row.type == Shape::Lined) return true;
    if (row.square()) return squares && solution.square;
    // Both directions must agree exactly. An L has both flags set, so it fits a Cross row but
    // neither Horizontal nor Vertical; a lone square has neither flag and fits none of the three.
    // A line that also contains a square can fit two kinds of row, and then the order of the table
    // decides.
    return row.horizontal() == solution.horizontal && row.vertical() == solution.vertical;
}

Routine MatchThreeSwapRule::GatherChips(std::vector<Match> matches) {
    // A swap made during a cascade is matched while the board is falling. Its chips must stay in their cells.
    const BoardLock lock(*this);
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // Clamping makes the last step land on exactly 1. At a speed of 4 the flight takes about a
        // quarter of a second, whatever the frame rate.
        progress = Clamp01(progress + Time::Delta() * Project::main->goalVariableAsset->chipCombinationMoveSpeed);
        for (const Match& match : matches) match.Gather(progress);
    }
}

void MatchThreeSwapRule::AddBomb(const Solution& solution, int birthDate) const {
    const Ref<ISlotContent> bomb = FieldAssistant::main->Add(solution.bomb, solution.bombSlot, solution.color);
    bomb->birthDate = birthDate;
    Project::onBombGenerated.Invoke(*solution.bomb, *bomb);
    if (!bombAwakeEffect) return;

    const Ref<IEffect> effect = Instantiate(*bombAwakeEffect, bomb->Owner());
    effect->Owner().SetPosition(solution.bombSlot->Position());
    effect->Repaint(solution.color);
    effect->Play();
}

// The tests run from the strongest claim to the weakest: a swapped cell, the analysed corner of a
// square, the crossing of two lines, then the middle of the list.
Ref<Slot> Solution::GetCenteredSlot(const Condition& condition) const {
    const auto eligible = condition ? Utils::Where(contents, condition) : contents;
    const auto cellOf = [](const Ref<ISlotContent>& content) { return content ? content->slot : Ref<Slot>{}; };

    for (const auto& content : eligible)
        if (Utils::Has(*lastSwaped, content->slot)) return content->slot;

    if (square) {
        Ref<Slot> analysed = Slot::all->Get({x, y});
        if (!condition || condition(analysed->GetCurrentContent())) return analysed;
        return cellOf(Utils::GetRandom(eligible.empty() ? contents : eligible));
    }

    // Looks for the one cell that shares a row or column with all others. With (2,2), (3,2),
    // (4,2), (2,3) and (2,4) that is (2,2), since (4,2) and (2,4) have no line in common. If some
    // content is not eligible, the crossing is not sought.
    if (vertical && horizontal && eligible.size() == contents.size()) {
        for (const auto& corner : contents) {
            const int2 at = corner->slot->position;
            const auto isInLine = [at](const Ref<ISlotContent>& other) {
                return other->slot->position.x == at.x || other->slot->position.y == at.y;
            };
            if (std::ranges::all_of(contents, isInLine)) return corner->slot;
        }
    }

    // For a row at x = 0 to 4 analysed from its left end, index 5 / 2 = 2 is the cell at x = 2,
    // the true middle. Analysed from x = 2, the list would run 2, 3, 4, 1, 0 and the same index
    // would give an end.
    const Ref<ISlotContent> middle = Utils::Get(contents, count / 2);
    return cellOf(Utils::Has(eligible, middle) ? middle : Utils::GetRandom(eligible));
}
