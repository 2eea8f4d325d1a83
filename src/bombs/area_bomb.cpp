/*
 * Carries out the blasts of the two area bombs. `Explode` only hits the bomb's own cell, and the
 * striking of other cells happens in `Destroying`, which sends every blow through `HitAndScore` so
 * that shields and blockers are respected.
 */
#include "bombs/area_bomb.h"

#include "board/bindings/content_animator.h"
#include "board/field_assistant.h"
#include "board/tuning.h"
#include "bombs/line_bomb.h"
#include "core/content/pool_manager.h"
#include "core/utils/collections.h"
#include "engine/draw/particles.h"
#include "rules/project.h"

namespace {

constexpr int blastReach = 2;         // cells, diagonals included
constexpr float grayFuseTime = 0.1f;  // seconds

}  // namespace

std::vector<Ref<Slot>> SimpleBomb::Blast(const Ref<Slot>& centre) {
    std::vector<Ref<Slot>> group{centre};
    std::vector<Ref<ISlotContent>> struck;
    // Going ring by ring sorts the group by distance, so the index given to each hit in
    // `Destroying` grows outwards. On an open board of single contents that makes 1 + 8 + 16 = 25
    // cells. Inactive cells can be listed too, but `Slot::Hit` answers 0 for them.
    for (int ring = 1; ring <= blastReach; ++ring) {
        for (const Ref<Slot>& cell : *Slot::all) {
            if (cell->position.EightSideDistanceTo(centre->position) != ring) continue;
            const Ref<ISlotContent> content = cell->GetCurrentContent();
            if (content.Is<ICannotDestroyByBomb>()) continue;
            // A big object is struck once, through the first of its cells; cells that hold nothing but a fence or a
            // floor are each struck.
            if (content) {
                if (Utils::Has(struck, content)) continue;
                struck.push_back(content);
            }
            group.push_back(cell);
        }
    }
    return group;
}

void SimpleBomb::Explode() {
    // The hit goes through the cell, so a shield or a blocker there takes it instead of the bomb.
    // A bomb without a cell does nothing.
    if (slot) slot->HitAndScore();
}

Routine SimpleBomb::Destroying() {
    Project::onCameraShakeEffect();
    Play("Destroying");
    if (const Ref<PoolManager>& pools = PoolManager::Instance) {
        if (const Ref<IEffect> burst = IEffect::Borrow(pools->simpleBombDestroyEffect, Position())) {
            burst->Repaint(color());
            burst->Play();
            // A pooled burst is played anew each time.
            for (const Ref<Particles>& particles : burst->Owner().GetComponentsInChildren<Particles>())
                particles->Play();
        }
    }
    IChip::Explode(Position(), Project::main->slot_offset * 3, 2);

    // The group is complete before the first hit, so what the hits change does not alter who is
    // struck. `slot` must still be set here.
    const std::vector<Ref<Slot>> group = Blast(slot);
    HitContext::Make(group, HitReason::BombExplosion, 0);
    for (int i = 0; i < std::ssize(group); ++i)
        group[i]->HitAndScore(HitContext::Make(group, HitReason::BombExplosion, i));
    // Twice the chip's own duration, 0.4 seconds with the default of 0.2.
    co_await Seconds(2 * Match3GoalVariableAsset::Current().chipDestroyDuration);
}

void GrayBomb::Explode() {
    if (slot) slot->HitAndScore();
}

bool GrayBomb::IsCompatibleWith(const Ref<LevelRule>& rule) const {
    return IsTapRule(rule);
}

Routine GrayBomb::Destroying() {
    // The position is read before the wait, so the search for neighbours afterwards does not
    // depend on `slot`.
    const int2 coord = slot->position;
    Play("Destroying");
    co_await Seconds(grayFuseTime);

    std::vector<Ref<Slot>> group;
    // Cells are looked up after the fuse, as the board stands then. In a corner of a full board
    // only three are found; the bomb's own cell is not among them.
    for (const Side side : Utils::allSides)
        if (const Ref<Slot>& cell = Slot::all->Get(coord + side)) group.push_back(cell);
    const HitContextPtr context = HitContext::Make(group, HitReason::BombExplosion, 0);
    for (const Ref<Slot>& cell : group) cell->HitAndScore(context);
    while (animator && animator->IsPlaying("Destroying")) co_await NextFrame();
}
