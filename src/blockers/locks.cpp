/*
 * Implements two locks over a chip: one that breaks together with its chip, and a numbered one
 * that a chain wears down. For the numbered lock, OnPress starts listening to the chain,
 * OnStackCountChanged previews the number, and OnReleaseStack stores the count of plain gems as
 * `damage`. Hit then spends that damage one layer at a time. The release has to arrive while the
 * lock is still pressed, since OnUnpress drops the listeners and puts the real number back.
 */
#include "blockers/locks.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/contents/colored.h"
#include "board/contents/simple_chip.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "engine/data/fields.h"
#include "engine/draw/text/text.h"
#include "rules/chain/match_chain_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

Names SimpleLockBlock::GetSoundNames() const {
    Names names = IBlock::GetSoundNames();
    names.emplace_back("StackChanged");
    return names;
}

int SimpleLockBlock::Hit(const HitContextPtr& hit) {
    // Remembers the chip now, because another may stand in the cell by the time Destroying runs.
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

// ---- LockBlock

void LockBlock::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("counter", counter);
}

Names LockBlock::GetSoundNames() const {
    Names names = Layered::GetSoundNames();
    names.emplace_back("StackChanged");
    return names;
}

void LockBlock::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    // Keeps the number within 1 to 99: 0 becomes 1 and 120 becomes 99.
    layer = std::clamp(static_cast<int>(std::lround(info["layer"].Float)), 1, GetLayerCount());
    SetCounterValue(layer);
    cell.gravity = false;
    Repaint(this, info["color"].ItemColor);
    // The gem that shows through the lock is of the lock's colour, as the cell is.
    Repaint(cell.chip(), color());
}

void LockBlock::SetCounterValue(int value) const {
    if (counter) counter->text = std::to_string(value);
}

namespace {

int PlainGems(const std::vector<Ref<Slot>>& cells) {
    return static_cast<int>(std::ranges::count_if(cells, [](const Ref<Slot>& cell) {
        // Only plain gems count, not bombs made from them.
        return cell && cell->GetCurrentType() && *cell->GetCurrentType() == typeid(SimpleChip);
    }));
}

}  // namespace

void LockBlock::OnPress() {
    Layered::OnPress();
    // A repeated press returns here, so the listeners are added once per press.
    if (std::exchange(pressed, true)) return;
    Project::onStackCountChanged.Add(*this, &LockBlock::OnStackCountChanged);
    Project::onReleaseStack.Add(*this, &LockBlock::OnReleaseStack);
}

void LockBlock::OnStackCountChanged() {
    const auto chain = LevelRule::Current().As<MatchChainRule>();
    if (!pressed || !chain) return;
    stack = PlainGems(chain->Stack());
    // With 5 layers, a chain of 3 plain gems shows 2, and one of 7 gives 0, which hides the
    // number. `layer` itself stays as it is.
    const int remaining = std::max(0, layer - stack);
    SetCounterValue(remaining);
    if (counter) counter->Owner().SetActive(remaining > 0);
    PlaySound("StackChanged");
}

void LockBlock::OnUnpress() {
    Layered::OnUnpress();
    pressed = false;
    Project::onStackCountChanged.Remove(*this, &LockBlock::OnStackCountChanged);
    Project::onReleaseStack.Remove(*this, &LockBlock::OnReleaseStack);
    if (counter) counter->Owner().SetActive(true);
    SetCounterValue(layer);
}

void LockBlock::OnReleaseStack(const std::vector<Ref<Slot>>& released) {
    if (!pressed) return;
    damage = PlainGems(released);
}

int LockBlock::Hit(const HitContextPtr& hit) {
    if (damage == 0) return Layered::Hit(hit);
    int reward = 0;
    // A damage of 3 makes three base hits and adds up their rewards. Counting the field itself
    // down to 0 leaves the next blow an ordinary single hit.
    for (; damage > 0; --damage) reward += Layered::Hit(hit);
    return reward;
}

void LockBlock::OnChangeLayer(int remaining) {
    SessionInfo::current->AddScorePoint(scorePerLayer);
    // OnUnpress writes `layer` into the counter, so the remaining number has to be written after
    // it.
    if (pressed) OnUnpress();
    PlayHitSound("LayerDown");
    PlayClip("LayerDown");
    SetCounterValue(remaining);
}

Routine LockBlock::Destroying() {
    if (counter) counter->Owner().SetActive(false);
    // The cell is freed, and its gravity, switched off at setup, comes back before the breaking
    // clip starts, unless another blocker holds the place.
    if (slot && slot->block == this) {
        slot->block = {};
        slot->gravity = true;
    }
    PlayHitSound("Destroying");
    PlayClip("Destroying");
    co_return;
}

void LockBlock::OnKill() {
    // A lock can die while still pressed, so its listeners are dropped here too.
    Project::onStackCountChanged.Remove(*this, &LockBlock::OnStackCountChanged);
    Project::onReleaseStack.Remove(*this, &LockBlock::OnReleaseStack);
    Layered::OnKill();
}

void LockBlock::OnUpdate() {
    // Over the dimmed board while a booster waits for its cell, on the lock otherwise.
    if (!counter || !SessionInfo::current) return;
    const SortingLayer wanted = SessionInfo::current->mBooster ? SortingLayer::Popup : SortingLayer::Blocks;
    if (counter->sorting.layerID != wanted) counter->sorting.layerID = wanted;
}

void LockBlock::Serialize(pugi::xml_node element) const {
    SaveColor(element, color());
    Layered::Serialize(element);
}

void LockBlock::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    RestoreColor(element, entry);
    entry["layer"].SetInt(Xml::Int(element, "layer"));
}
