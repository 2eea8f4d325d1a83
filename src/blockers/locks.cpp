#include "blockers/locks.h"

#include "board/contents/chip.h"

Names SimpleLockBlock::GetSoundNames() const {
    Names names = IBlock::GetSoundNames();
    names.emplace_back("StackChanged");
    return names;
}

int SimpleLockBlock::Hit(const HitContextPtr& hit) {
    if (TakesHit(hit)) held = slot->chip();
    return IBlock::Hit(hit);
}

Routine SimpleLockBlock::Destroying() {
    PlaySound("Destroying");
    PlayClip("Destroying");
    if (held && !held->destroying) held->Kill();
    co_return;
}

void SimpleLockBlock::OnKill() {
    // Something else may have taken the cell's blocker place meanwhile: leave that alone.
    if (slot && slot->block == this) {
        slot->block = {};
        slot->gravity = true;
    }
    IBlock::OnKill();
}
