/*
 * Decides which cell a chip falls into next, by one of two rules that are built on first use and
 * found by name. The straight rule picks among the free cells that the current one leads to. The
 * realistic one tries the cell ahead, then the two diagonals, and relies on the set of cells that
 * generators can feed by straight falls. OnStartFalling rebuilds that set whenever play enters
 * gravity, so Initialize must come before the first fall.
 */
#include "board/chip_physic.h"

#include "board/contents/chip.h"
#include "core/random/picks.h"
#include "core/utils/text.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/type_name.h"
#include "rules/project.h"

namespace {

PerRun<OrderedMap<std::string, Pin<IChipPhysic>>> rules;

bool HoldsRestingChip(const Ref<Slot>& slot) {
    return slot && !slot->block && slot->chip() && !slot->chip()->falling;
}

}  // namespace

const OrderedMap<std::string, Pin<IChipPhysic>>& IChipPhysic::physics() {
    if (rules->empty()) {
        const Pin<IChipPhysic> kinds[]{Pin<StraightChipPhysic>::Make(), Pin<RealisticChipPhysic>::Make()};
        for (const Pin<IChipPhysic>& kind : kinds) (*rules)[GetName(*kind)] = kind;
    }
    return *rules;
}

Ref<IChipPhysic> IChipPhysic::defaultPhysic() {
    // A rule makes itself the default by also deriving from IDefault; if none does, the first one
    // in the map serves.
    for (const auto& [name, rule] : physics())
        if (dynamic_cast<IDefault*>(rule.Get())) return rule;
    return physics().begin()->second;
}

Ref<IChipPhysic> IChipPhysic::Named(const std::string& name) {
    if (const auto* rule = physics().find(name)) return *rule;
    return defaultPhysic();
}

std::string IChipPhysic::GetName(const IChipPhysic& physic) {
    return Utils::NameFormat(TypeName(typeid(physic)), "", "ChipPhysic", true);
}

bool IChipPhysic::IsAvailableForFalling(const Ref<Slot>& slot) {
    return slot && slot->IsEmpty();
}

Ref<Slot> StraightChipPhysic::GetFallingSlot(const Slot& current) {
    std::vector<Ref<Slot>> free;
    for (const auto& [side, target] : current.falling)
        if (IsAvailableForFalling(target)) free.push_back(target);
    return free.size() == 1 ? free.front() : Utils::GetRandom(free);
}

void RealisticChipPhysic::Initialize() {
    // Removing first keeps a repeated Initialize from subscribing twice.
    Project::onPlayingModeChanged.Remove(*this);
    Project::onPlayingModeChanged.Add(*this, &RealisticChipPhysic::OnStartFalling);
    // The first fall of a level comes without a change of mode.
    OnStartFalling(PlayingMode::Gravity);
}

void RealisticChipPhysic::OnStartFalling(PlayingMode mode) {
    if (mode != PlayingMode::Gravity) return;
    straightSlots.clear();
    closed.clear();
    opened.clear();
    for (const Ref<Slot>& slot : *Slot::all) {
        if (slot->block || !slot->HasGenerator()) continue;
        straightSlots.Add(slot);
        opened.push_back(slot);
    }
    // Every cell that was ever opened is among the straight ones.
    while (!opened.empty()) {
        const Ref<Slot> next = opened.front();
        opened.erase(opened.begin());
        closed.push_back(next);
        for (const auto& [side, target] : next->falling) {
            // A blocked cell ends the path. The contains test lets a cell into the queue only
            // once, so falling links that form a ring still come to an end.
            if (!target || target->block || straightSlots.contains(target->position)) continue;
            straightSlots.Add(target);
            opened.push_back(target);
        }
    }
}

Ref<Slot> RealisticChipPhysic::GetFallingSlot(const Slot& current) {
    const auto way = std::ranges::find_if(current.falling, [](const auto& entry) { return entry.second != nullptr; });
    if (way == current.falling.end()) return {};
    const auto& [side, straight] = *way;
    if (IsAvailableForFalling(straight)) return straight;
    // The chip ahead is on its way out, so this one waits for the cell instead of slipping aside.
    if (straight->chip() && straight->chip()->falling) return {};

    const bool locked = HoldsRestingChip(straight) && HoldsRestingChip(current[Utils::MirrorSide(side)]);
    const Ref<Slot> before = CheckTarget(current, locked, side, -1);
    const Ref<Slot> after = CheckTarget(current, locked, side, 1);
    if (before && after) return Random::Value() > 0.5f ? before : after;
    return before ? before : after;
}

/// The diagonal cell at `offset` from the falling side, unless a chip could reach it by a straight fall.
Ref<Slot> RealisticChipPhysic::CheckTarget(const Slot& current, bool locked, Side side, int offset) const {
    const Ref<Slot>& candidate = current[Utils::RotateSide(side, offset)];
    if (!IsAvailableForFalling(candidate)) return {};

    // Twice the offset gives the cell next to the current one: for a fall straight down, offset 1
    // is a lower diagonal and 2 is the cell right above that diagonal. If it is missing or
    // blocked, no chip can drop from it into the candidate, which may then be taken even when
    // locked.
    const Ref<Slot>& beside = current[Utils::RotateSide(side, 2 * offset)];
    if (!beside || beside->block) return candidate;
    if (beside->chip() || locked || straightSlots.contains(candidate->position)) return {};
    return candidate;
}
