/*
 * Gives single-cell blockers their reactions. Initialize ties a blocker to matches beside it, at
 * times under a condition on its layer; Hit filters what strikes it, and OnChangeLayer shows the
 * result. The shell also listens to project events, since it flips between moves and not when hit.
 */
#include "blockers/blocks.h"

#include <fmt/core.h>

#include "board/effects/effect.h"
#include "engine/data/fields.h"
#include "rules/goals/collection_goal.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

// ---- GoldCup

void GoldCup::Initialize() {
    Layered::Initialize();
    ReactToNeighbours();
}

Names GoldCup::GetSoundNames() const {
    return {"DestroyLayer3", "DestroyLayer2", "DestroyLayer1"};
}

void GoldCup::OnChangeLayer(int remaining) {
    // The last layer is left to Destroying, which plays DestroyLayer1 itself.
    if (remaining < 1) return;
    PlayClip("LayerChange");
    // The sound is numbered by the layer just lost: going from 3 to 2 leaves 2 and plays
    // DestroyLayer3.
    PlaySound(fmt::format("DestroyLayer{}", remaining + 1));
    ShowLayer();
    PlayEffect(destroyingEffect);
}

Routine GoldCup::Destroying() {
    PlaySound("DestroyLayer1");
    co_return;
}

// ---- Fog

void Fog::Initialize() {
    IBlock::Initialize();
    ReactToNeighbours({.passesContext = false});
}

// ---- Torch

void Torch::Initialize() {
    Layered::Initialize();
    ReactToNeighbours({.when = [this](const ISlotContent&) { return layer != 1; }});
}

void Torch::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    Layered::OnSetupByContentInfo(cell, info);
    // Set after the base setup, so a torch that becomes lit during it shows its flame without
    // being announced to the goals or playing its hit.
    initialized = true;
}

void Torch::ShowLayer() {
    Layered::ShowLayer();
    Blockers::ShowChild(*this, "Flame", IsLit());
    Blockers::ShowChild(*this, "Unlit", !IsLit());
}

void Torch::OnChangeLayer(int remaining) {
    // A lit torch stays lit, whatever else strikes it.
    if (remaining != 1) return;
    ShowLayer();
    if (const Ref<SceneObject> flame = Owner().Find("Flame"))
        if (const Ref<IEffect> sparks = flame->GetComponent<IEffect>()) sparks->Play();
    if (!initialized) return;
    Announce();
    Play("Hit");
}

bool Torch::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return Blockers::IsGoalFor(*this, goal);
}

// ---- PearShell

void PearShell::Initialize() {
    Layered::Initialize();
    // A closed shell ignores matches beside it, just as Hit refuses direct hits while it is
    // closed.
    ReactToNeighbours({.when = [this](const ISlotContent&) { return layer <= 1; }});
    Listen(Project::onSwapSuccess, &PearShell::OnSwapSucceed);
    Listen(Project::onStartWaitingNextMove, &PearShell::OnStartWaitingNextMove);
}

int PearShell::Hit(const HitContextPtr& hit) {
    return IsOpen() ? Layered::Hit(hit) : 0;
}

void PearShell::OnStartWaitingNextMove() {
    // While a homing bomb flies, the shell waits for a later rest.
    if (!waitToChange || destroying) return;
    // Returning here keeps waitToChange set, so the flip is put off to a later event and not lost.
    if (const Ref<LevelRule> rule = LevelRule::Current(); rule && rule->NeedWaitJam()) return;
    waitToChange = false;
    // Swaps 1 and 2; any other layer, such as 0, is left alone.
    if (layer == 1 || layer == 2) layer = 3 - layer;
    ShowLayer();
    PlayClip("LayerDown");
    // The gate is asked last, because Pass shuts it: a shell kept silent by a bomb must not use up
    // the sound for the others.
    if (!HasReason(context, HitReason::BombExplosion) && flipSound.Pass()) PlaySound("LayerDown");
}

// ---- BagAndKey

void BagAndKey::Initialize() {
    IBlock::Initialize();
    ReactToNeighbours({.adjacentOnly = true});
}

int BagAndKey::Hit(const HitContextPtr& hit) {
    if (!hit) return 0;
    Play("Hit");
    // The context is stored before the announcement, so whoever looks at it then finds this hit.
    // No layer is worn, so every non-null hit announces again and returns 3.
    context = hit;
    Announce();
    return 3;
}

// ---- UndeadBlocker

void UndeadBlocker::Fields(FieldList& fields) {
    IBlock::Fields(fields);
    fields("slotRenderer", slotRenderer);
}

void UndeadBlocker::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& /*info*/) {
    // The mesh is static, so every wall hands itself to the same one as it is set up.
    renderer.Cover(*this, slotRenderer);
}
