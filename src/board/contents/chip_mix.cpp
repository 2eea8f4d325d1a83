/*
 * Plays out a mix of two chips from start to end and identifies the rows of the mix table. Prepare
 * must come before Activate: in IMixableChipMix it stores the routine that Destroying later hands
 * to Process.
 */
#include "board/contents/chip_mix.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/effects/effect.h"
#include "engine/data/fields.h"

void IChipMix::Fields(FieldList& fields) {
    fields("mixEffect", mixEffect);
}

void IChipMix::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    sound = GetComponent<ContentSound>();
}

void IChipMix::OnKill() {
    // The lock in Process may outlive the kill, so its entry is dropped here at once.
    BoardLock::ReleaseAll(*this);
}

void IChipMix::Activate() {
    StartRoutine(Process());
}

Routine IChipMix::Process() {
    const BoardLock lock(*this);
    co_await Combining();
    // The routine is obtained before the effect is emitted, but awaited only after the effect has
    // been told to play.
    Routine destruction = Destroying();
    if (const Ref<IEffect> effect = IEffect::Emit(mixEffect, Owner().Position())) {
        OnCreateDestroyingEffect(*effect);
        effect->Play();
    }
    co_await std::move(destruction);
    Kill();
}

void IMixableChipMix::Prepare(IChip& first, IChip& second) {
    auto* firstLogic = dynamic_cast<IMixable*>(&first);
    auto* secondLogic = dynamic_cast<IMixable*>(&second);
    if (!firstLogic && !secondLogic)
        throw std::logic_error("IMixableChipMix: one of mixed chips must implement IMixable interface");

    // Priorities 2 and 1 let the first chip lead, 1 and 1 the second. A chip without mixing logic
    // leaves the lead to the other.
    const bool firstLeads =
        (secondLogic == nullptr) ||
        ((firstLogic != nullptr) && firstLogic->GetMixingLogicPriority() > secondLogic->GetMixingLogicPriority());
    logic = firstLeads ? firstLogic->Mixing(second) : secondLogic->Mixing(first);
}

void BombMix::Fields(FieldList& fields) {
    fields("firstBomb", firstBomb)("secondBomb", secondBomb)("mix", mix);
}

std::size_t BombMix::Comparer::operator()(const BombMix& row) const {
    // Only the bombs' names count, not `mix`: rows with the same two bombs are equal even if their
    // mixes differ. Both bombs must be set, as pair() dereferences them.
    return std::hash<Pair<std::string>>{}(row.pair());
}

Pair<std::string> BombMix::pair() const {
    return {firstBomb->Owner().name, secondBomb->Owner().name};
}
