// The tap rule: the groups on the board, the signs on those that would make a bomb, and the colours of a new board.

#include <algorithm>

#include "board/bindings/sprite_helper.h"
#include "board/contents/chip.h"
#include "board/slot.h"
#include "core/random/picks.h"
#include "rules/tap/match_click_rule.h"

namespace {

/// Where a cell matches the colour of the group that it would join.
bool Joins(const Ref<Slot>& cell, ItemColor color) {
    const Ref<ISlotContent> content = cell->GetCurrentContent();
    return content && (content->colored() != nullptr) &&
           ItemColorUtils::IsMatchWith(content->colored()->color(), color);
}

}  // namespace

// A depth-first walk in which `all` is both the result and the record of visited cells, so pass it
// empty to get one whole group. If `first` is empty or colourless, `all` comes back unchanged.
std::vector<Ref<Slot>>& MatchClickRule::Matcher(std::vector<Ref<Slot>>& all, const Ref<Slot>& first) {
    const Ref<ISlotContent> content = first->GetCurrentContent();
    if (!content || !content->colored()) return all;
    const ItemColor color = content->colored()->color();

    // A joker joins any colour, and passes the group on to its neighbours of every colour.
    all.push_back(first);
    for (const Side side : Utils::straightSides) {
        const Ref<Slot>& near = (*first)[side];
        // The search in `all` stops two matching neighbours from calling each other forever.
        if (near && near->isActiveSlot && !Utils::Has(all, near) && Joins(near, color)) Matcher(all, near);
    }
    return all;
}

std::vector<std::vector<Ref<Slot>>> MatchClickRule::FindMoves() {
    std::vector<Ref<Slot>> left = Utils::Where(*Slot::allActive, [](const Ref<Slot>& cell) {
        const Ref<ISlotContent> content = cell->GetCurrentContent();
        return content && content->colored();
    });

    std::vector<std::vector<Ref<Slot>>> groups;
    // Each pass removes the front cell and its whole group, so no group is found twice and the
    // loop ends. A trio and two lone gems take three passes and yield one group.
    while (!left.empty()) {
        std::vector<Ref<Slot>> group;
        Matcher(group, left.front());
        std::erase_if(left, [&](const Ref<Slot>& cell) { return cell == left.front() || Utils::Has(group, cell); });
        if (group.size() >= 2) groups.push_back(std::move(group));
    }
    return groups;
}

// Cells (2, 3), (4, 3) and (4, 4) give (2, 1). The starting bounds assume coordinates between -100
// and 100. An empty list gives (-200, -200).
int2 MatchClickRule::Extent(const std::vector<Ref<Slot>>& cells) {
    int2 low{100, 100};
    int2 high{-100, -100};
    for (const Ref<Slot>& cell : cells) {
        low = {std::min(low.x, cell->x()), std::min(low.y, cell->y())};
        high = {std::max(high.x, cell->x()), std::max(high.y, cell->y())};
    }
    return high - low;
}

bool MatchClickRule::Combination::IsSuitable(const std::vector<Ref<Slot>>& group) const {
    const int2 extent = Extent(group);
    // With the default minimums a 2x2 square fits, its extent being (1, 1), but four in a row do
    // not: (3, 0) lacks height. Direction counts only when the two minimums differ; a group as
    // tall as it is wide then fits a `vert` row.
    return std::ssize(group) >= minCount && minVCount <= extent.y && minHCount <= extent.x &&
           (minVCount == minHCount || (extent.y < extent.x) != vert);
}

// Row order is priority: a row for 4 gems placed before a row for 6 also takes a group of 6, if
// the shape fits. The pointer holds only while `combinations` is unchanged.
const MatchClickRule::Combination* MatchClickRule::FindCombination(const std::vector<Ref<Slot>>& group) const {
    const auto row = std::ranges::find_if(combinations, [&](const Combination& one) { return one.IsSuitable(group); });
    return row == combinations.end() ? nullptr : &*row;
}

void MatchClickRule::ShowHelpers() const {
    // Signs from before a shuffle would point at groups that are no longer there.
    HideHelpers();
    for (const std::vector<Ref<Slot>>& group : FindMoves()) {
        const Combination* row = FindCombination(group);
        // Only the first fitting row is asked: if it has no sign, the group goes bare, even if a
        // later row has one.
        if (!row || !row->helper) continue;
        for (const Ref<Slot>& cell : group) ShowHelper(*cell->GetCurrentContent(), row->helper);
    }
}

void MatchClickRule::HideHelpers() {
    // Goes through all live contents rather than the present groups, so gems that have moved since
    // lose their signs too.
    for (const Ref<ISlotContent>& content : ILiveContent::GetAll<ISlotContent>()) ShowHelper(*content, {});
}

void MatchClickRule::ShowHelper(const ISlotContent& content, const Picture& picture) {
    for (const Ref<SpriteHelper>& helper : content.Owner().GetComponentsInChildren<SpriteHelper>(Search::WithInactive))
        helper->SetTeture(picture);
}

bool MatchClickRule::IsThereAnyMoves() {
    // Only what the player can reach counts: a bomb under a blocker or outside the window is no move.
    const bool bombInReach = Utils::Contains(*Slot::allActive, [](const Ref<Slot>& cell) {
        return cell->isActiveSlot && cell->GetCurrentContent().Is<IBomb>();
    });
    // One bomb is enough, since TapBomb sets it off even without a partner.
    return bombInReach || HasTouchingPair();
}

// Stops at the first pair instead of building the groups as FindMoves does, since the answer needs
// no more than that.
bool MatchClickRule::HasTouchingPair() {
    for (const Ref<Slot>& cell : *Slot::allActive) {
        const ItemColor color = cell->color();
        if (!cell->isActiveSlot || !ItemColorUtils::IsMatchableColor(color)) continue;
        for (const Side side : Utils::straightSides) {
            const Ref<Slot>& near = (*cell)[side];
            if (near && near->isActiveSlot && ItemColorUtils::IsMatchWith(near->color(), color)) return true;
        }
    }
    return false;
}

std::optional<LevelRule::Colors> MatchClickRule::ColorGeneration(const Colors& colors, const NearColors& nears,
                                                                 GenerationType type) {
    return GroupColorGeneration(colors, nears, type);
}

std::optional<LevelRule::Colors> MatchClickRule::GroupColorGeneration(const Colors& colors, const NearColors& nears,
                                                                      GenerationType type) {
    switch (type) {
        case GenerationType::AllUnkonwn:
            return UnlikeNeighbours(colors, nears);
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: {
            if (!colors.empty()) return Colors{RandomExtensions::GetRandom(colors)};
            // With no candidate left, the cell copies a neighbour. Repeats are dropped first, so
            // neighbours of red, red and blue give red and blue an even chance. Without neighbours
            // there is no colour to give.
            Colors around;
            for (const auto& [side, color] : nears)
                if (!Utils::Has(around, color)) around.push_back(color);
            if (around.empty()) return std::nullopt;
            return Colors{Utils::GetRandom(around)};
        }
        default:
            return std::nullopt;
    }
}
