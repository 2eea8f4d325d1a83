/*
 * Runs the common life of an effect, from a copy or a pool to its removal. Emit and Borrow place
 * one on the board, the caller may then set it up, and Play launches it and arranges its end,
 * which depends on IsComplete becoming true.
 */
#include "board/effects/effect.h"

#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/bindings/set_sprite_color.h"
#include "board/field_assistant.h"
#include "engine/data/fields.h"
#include "engine/draw/ribbon.h"

Ref<IEffect> IEffect::Emit(const Ref<IEffect>& reference, Vec2 position) {
    if (!reference) return {};
    const Ref<IEffect> effect = Instantiate(*reference, FieldAssistant::main->sceneFolder);
    effect->Owner().SetPosition(position);
    effect->original = reference->Owner();
    Add(*effect);
    return effect;
}

Ref<IEffect> IEffect::Borrow(const Ref<ObjectPool>& pool, Vec2 position) {
    Ref<IEffect> effect = pool ? pool->GetObject<IEffect>() : nullptr;
    if (!effect) return {};
    FieldAssistant::main->PutAtOrigin(effect->Owner());
    effect->Owner().SetPosition(position);
    // Remembered until Play, which arranges the return; an effect that is borrowed but not played
    // stays out of the pool.
    effect->lender = pool;
    return effect;
}

void IEffect::Fields(FieldList& fields) {
    fields("killAfterLifetime", killAfterLifetime);
}

void IEffect::Initialize() {
    ILiveContent::Initialize();
    FindBindings();
}

void IEffect::FindBindings() {
    sound = GetComponent<ContentSound>();
    animator = GetComponent<ContentAnimator>();
}

void IEffect::OnKill() {
    // Locks still held by a killed effect would keep the board blocked.
    BoardLock::ReleaseAll(*this);
}

void IEffect::Repaint(ItemColor color) {
    SetSpriteColor::SetAll(Owner(), color);
}

void IEffect::Play() {
    if (isStarted) return;
    // Before it launches, so that whatever it leaves behind is removed with the board.
    if (!Owner().Parent() && FieldAssistant::main) FieldAssistant::main->PutOnBoard(Owner());
    Owner().SetActive(true);
    // The effect may have been moved since it was last shown, and an old trail would stretch
    // across the board.
    if (const Ref<Trail> trail = GetComponent<Trail>()) trail->Clear();

    isStarted = true;
    Launch();
    // Taking the lender out means one return for each loan. A borrowed effect goes back to its
    // pool even if killAfterLifetime is set.
    if (const Ref<ObjectPool> pool = std::exchange(lender, {})) {
        // An effect destroyed early counts as complete, so the wait still ends.
        pool->WaitAndRecoverObject(Owner(), [self = Ref(this)] { return !self || self->IsComplete(); });
    } else if (killAfterLifetime) {
        StartRoutine(KillTimer());
    }
}

Routine IEffect::KillTimer() {
    co_await Until([this] { return IsComplete(); });
    Kill();
}

void IEffect::PlayBound(std::string_view name) const {
    if (sound) sound->Play(name);
    if (animator) animator->Play(name);
}
