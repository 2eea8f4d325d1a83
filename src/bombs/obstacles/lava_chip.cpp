#include "bombs/obstacles/lava_chip.h"

#include <algorithm>

#include "board/contents/carried_chip.h"
#include "board/effects/strike_effect.h"
#include "board/field_assistant.h"
#include "bombs/obstacles/lava_goal.h"
#include "core/random/picks.h"
#include "engine/base/random.h"
#include "engine/data/fields.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// How many drops a mix spits, both ends included.
constexpr int fewestDrops = 3;
constexpr int mostDrops = 8;

bool HoldsLava(const Slot& cell) {
    return static_cast<bool>(cell.GetCurrentContent().As<LavaChip>());
}

/// A free cell whose chip lava may take.
bool IsFuel(const Ref<Slot>& cell) {
    return cell && cell->isActiveSlot && !cell->block && cell->chip() && LavaChip::CanBurn(*cell->chip());
}

/// Puts lava in the place of the cell's chip. The chip is swallowed, not destroyed: no goal counts it, and the lava
/// beside it, which a destroyed chip would put out, burns on.
void Swallow(const Ref<Slot>& cell) {
    cell->chip()->Hide();
    FieldAssistant::main->Add<LavaChip>(cell);
}

}  // namespace

bool LavaChip::CanBurn(const IChip& chip) {
    // Fruit and monkeys would never come back, and the level could not be won.
    return (chip.destroyable() != nullptr) && !chip.destroying && (dynamic_cast<const StoneChip*>(&chip) == nullptr) &&
           (dynamic_cast<const IGeneratedWithCondition*>(&chip) == nullptr) &&
           (dynamic_cast<const CarriedChip*>(&chip) == nullptr);
}

void LavaChip::Fields(FieldList& fields) {
    StoneChip::Fields(fields);
    fields("rocketEffect", rocketEffect);
}

void LavaChip::ListenToNeighbours() {
    Listen(Project::onSlotContentPrepareToDestroy, &LavaChip::OnChipPrepareToDestroyed);
}

void LavaChip::OnChipPrepareToDestroyed(ISlotContent& content) {
    // Unlike a stone's, any chip counts, and so does one that a bomb's blast destroyed; stones and bombs do not.
    if (destroying || !slot || slot->block || &content == this || !content.slot) return;
    if (!dynamic_cast<IChip*>(&content) || dynamic_cast<StoneChip*>(&content) || dynamic_cast<IBomb*>(&content)) return;
    if (!NeighbourRule{}.Reaches(*this, content) || content.slot->position == *latestPos) return;
    slot->HitAndScore();
}

void LavaChip::OnEndDestroying() {
    StoneChip::OnEndDestroying();
    *crushed = true;
}

Routine LavaChip::Mixing(Pin<IChip> second) {
    PlayEffect(destroyingEffect);

    const HitContextPtr blast = HitContext::Make(HitReason::BombExplosion);
    const int2 centre = slot->position;
    for (const Ref<Slot>& cell : Slot::allActive->values())
        if (cell->position.EightSideDistanceTo(centre) == 1) cell->Hit(blast);

    const Ref<Slot> secondCell = second->slot;
    std::vector<Ref<Slot>> targets;
    for (const int drops = Random::Range(fewestDrops, mostDrops + 1); std::ssize(targets) < drops;) {
        std::vector<Ref<Slot>> candidates;
        for (const Ref<Slot>& cell : Slot::allActive->values())
            if (cell != slot && cell != secondCell && IsFuel(cell) && !cell->chip().Is<LavaChip>() &&
                std::ranges::count(targets, cell) == 0)
                candidates.push_back(cell);
        if (candidates.empty()) break;
        targets.push_back(Utils::GetRandom(candidates));
    }

    for (const Ref<Slot>& target : targets) {
        const Ref<StrikeEffect> drop = IEffect::Emit(rocketEffect, Position()).As<StrikeEffect>();
        if (!drop) break;
        drop->SetTarget(target->Owner());
        drop->onReach.Add(*target, [target] {
            if (IsFuel(target)) Swallow(target);
        });
        drop->Play();
    }
    co_return;
}

Routine LavaChipReaction::React() {
    if (std::exchange(*LavaChip::crushed, false)) co_return;

    std::vector<Ref<Slot>> candidates;
    bool anyLava = false;
    for (const Ref<Slot>& cell : Slot::allActive->values()) {
        if (!HoldsLava(*cell)) continue;
        anyLava = true;
        for (const Side side : Utils::straightSides) {
            const Ref<Slot>& near = cell->Near(side);
            if (IsFuel(near) && !HoldsLava(*near) && std::ranges::count(candidates, near) == 0)
                candidates.push_back(near);
        }
    }
    if (!anyLava || candidates.empty()) co_return;

    const Ref<Slot> chosen = Utils::GetRandom(candidates);
    *LavaChip::latestPos = chosen->position;
    Swallow(chosen);
    // A goal that clears the board of lava now has one more to put out.
    if (const Ref<LavaGoal> goal = SessionInfo::current->GetGoal<LavaGoal>()) goal->ManualUpdateTargetCounter();
    co_yield ReactionResult::Gravity;
}
