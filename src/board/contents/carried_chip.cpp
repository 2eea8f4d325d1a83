#include "board/contents/carried_chip.h"

#include "rules/project.h"
#include "rules/session/session_info.h"

void CarriedChip::Initialize() {
    IChip::Initialize();
    Listen(Project::onSlotContentPrepareToDestroy, &CarriedChip::OnChipPrepareToDestroyed);
}

bool CarriedChip::IsOnExit() const {
    return slot && slot->GetModifier<IChipExit>();
}

int CarriedChip::Hit(const HitContextPtr& hit) {
    return IsOnExit() ? IChip::Hit(hit) : 0;
}

void CarriedChip::OnLand() {
    IChip::OnLand();
    if (IsOnExit()) slot->HitAndScore();
}

void CarriedChip::OnChipPrepareToDestroyed(ISlotContent& content) {
    if (content.slot != slot && IsOnExit()) slot->HitAndScore();
}

int ExitDistanceValue(const Slot& cell, const std::function<bool(const IChip&)>& isKind) {
    Side direction = Side::Null;
    for (const auto& [side, target] : cell.falling)
        if (target) {
            direction = side;
            break;
        }
    if (direction == Side::Null) {
        const Ref<IChipExit> exit = cell.GetModifier<IChipExit>();
        if (!exit) return 0;
        direction = exit->GetDirection();
    }

    // The scan starts upstream; straight above an exit, the value grows with the rows that a hit frees.
    // Upwards, as far as the rows in play go: on a deep level, to the top of its window.
    const int2 size{SessionInfo::current->design.width(), SessionInfo::current->activeArea.up() + 1};
    int2 position = cell.position - Utils::ToInt2(direction);
    const int2 step = direction == Side::Bottom || direction == Side::Top ? int2::zero - Utils::ToInt2(direction)
                                                                          : Utils::ToInt2(direction);
    int value = direction == Side::Bottom ? 21 : 19;
    const int change = direction == Side::Bottom ? 1 : -1;
    const auto inside = [&](int2 at) {
        switch (direction) {
            case Side::Right:
                return at.x <= size.x;
            case Side::Left:
                return at.x >= 0;
            case Side::Top:
                return at.y >= 0;
            case Side::Bottom:
                return at.y <= size.y;
            default:
                return false;
        }
    };
    for (; inside(position); position = position + step, value += change) {
        const Ref<Slot>& slot = Slot::allActive->Get(position);
        if (!slot) continue;
        // A wall block keeps it from ever coming down that way; other blocks only stand in the way for a while.
        if (slot->block.Is<IWall>()) return 0;
        if (slot->chip() && isKind(*slot->chip())) return value;
    }
    return 0;
}
