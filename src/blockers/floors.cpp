/*
 * Decides which hits wear down glass, dirt and tiles, and plays what follows. Each Hit first
 * checks what stands on the cell and returns 0 when the hit doesn't count. Past that check, glass
 * and dirt hand over to Layered, while a tile steps down through its own LayerDown.
 */
#include "blockers/floors.h"

#include <fmt/core.h>

#include "board/contents/simple_chip.h"
#include "core/content/pool_manager.h"
#include "core/utils/collections.h"
#include "rules/goals/collection_goal.h"

namespace {

/// One of the board's pools: cracks and crumbs are too many to make and destroy each time.
Ref<ObjectPool> BoardPool(Ref<ObjectPool> PoolManager::* pool) {
    return PoolManager::Instance ? (*PoolManager::Instance).*pool : nullptr;
}

}  // namespace

bool Blockers::StandsOnFloor(const Slot& cell) {
    const Ref<ISlotContent> content = cell.GetCurrentContent();
    return content && (content.Is<IBomb>() || content.Is<SimpleChip>());
}

// ---- Glass

int Glass::Hit(const HitContextPtr& hit) {
    return slot && Blockers::StandsOnFloor(*slot) ? Layered::Hit(hit) : 0;
}

// The sound carries the number of the layer just lost: with 2 left it is LayerDown3, with 1 left
// LayerDown2. At 0 nothing plays here, because Destroying plays LayerDown1 itself.
void Glass::OnChangeLayer(int remaining) {
    if (remaining < 1) return;
    PlayClip("LayerDown");
    PlaySound(fmt::format("LayerDown{}", remaining + 1));
    ShowLayer();
    PlayEffect(BoardPool(&PoolManager::glassDestroyEffect));
}

Routine Glass::Destroying() {
    PlaySound("LayerDown1");
    PlayClip("Destroying");
    co_return;
}

bool Glass::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return Blockers::IsGoalFor(*this, goal);
}

// ---- Dirt

int Dirt::Hit(const HitContextPtr& hit) {
    if (!slot || !slot->chip()) return 0;
    const Ref<ISlotContent> above = slot->GetCurrentContent();
    // Content with 2 or more layers shields the dirt; at its last layer the hit goes through to
    // the dirt as well.
    if (above && above->layered() && above->layered()->layer > 1) return 0;
    return Layered::Hit(hit);
}

void Dirt::OnChangeLayer(int remaining) {
    Layered::OnChangeLayer(remaining);
    PlayEffect(BoardPool(&PoolManager::dirtDestroyEffect));
}

Routine Dirt::Destroying() {
    PlayEffect(BoardPool(&PoolManager::dirtDestroyEffect));
    co_return;
}

// ---- Tile

int Tile::Hit(const HitContextPtr& hit) {
    if (IsPainted() || !slot || !Blockers::StandsOnFloor(*slot) || !hit) return 0;

    bool paints = IsExplosion(hit);
    if (hit->reason == HitReason::Matching && !hit->group.empty()) {
        const auto joins = [](const Ref<Slot>& cell) {
            if (!cell) return false;
            const auto tile = cell->GetModifier<Tile>();
            return (tile && tile->IsPainted()) || cell->GetCurrentContent().Is<IBomb>();
        };
        // A bomb on this very cell is enough; otherwise some cell of the group must hold a bomb or
        // lie on a painted tile.
        paints = slot->GetCurrentContent().Is<IBomb>() || Utils::Contains(hit->group, joins);
    }
    if (paints) LayerDown(hit);
    // A tile that was already painted left at the top, so 3 rewards just the hit that takes layer
    // 2 to 1.
    return IsPainted() ? 3 : 0;
}

void Tile::LayerDown(const HitContextPtr& hit) {
    --layer;
    ShowLayer();
    context = hit;
    Announce();
    PlayHitSound("LayerDown");
    PlayEffect(layerDownEffect);
}

bool Tile::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return Blockers::IsGoalFor(*this, goal);
}
