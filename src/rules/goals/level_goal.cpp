/*
 * Carries what goals share: making counters, refreshing them and flying icons to them. A goal
 * hands `PrepareFlight` or `Collect` a function that changes its value; on arrival that function
 * runs, then `Control` has the subscribed counters show the result. `GetCurrentCounters` has to
 * come before the first flight, since it sets the counter that icons aim at.
 */
#include "rules/goals/level_goal.h"

#include "board/bindings/content_sound.h"
#include "board/contents/slot_content.h"
#include "board/effects/collection_effect.h"
#include "core/content/pool_manager.h"
#include "core/utils/text.h"
#include "engine/data/fields.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"

namespace {

/// The two everyday flights come from their pools; any other is made from its template.
Ref<CollectionFlight> NewFlight(const Ref<CollectionFlight>& kind, Vec2 position) {
    // The pool is chosen by the name of the template's owner, so renaming either template sends
    // its flights down the `Emit` path.
    const std::string& name = kind->Owner().name;
    Ref<ObjectPool> pool;
    if (name == "CollectionEffect") pool = PoolManager::Instance->collectionEffect;
    if (name == "CollectionEffectV2") pool = PoolManager::Instance->collectionV2Effect;
    return (pool ? IEffect::Borrow(pool, position) : IEffect::Emit(kind, position)).As<CollectionFlight>();
}

}  // namespace

std::string ILevelGoal::GetName(std::string_view typeName) {
    return typeName.ends_with(postfix) ? Utils::NameFormat(typeName, {}, postfix) : std::string();
}

void ILevelGoal::Fields(FieldList& fields) {
    ILiveContent::Fields(fields);
    fields("miniIconSprite", miniIconSprite)("counter", counter)("collectionEffect", collectionEffect);
}

void ILevelGoal::Initialize() {
    ILiveContent::Initialize();
    sound = GetComponent<ContentSound>();
    // Taking the old subscription off first keeps a repeated `Initialize` from refreshing twice
    // per event.
    if (control) control->Remove(*this, &ILevelGoal::Control);
    control = GetControlEvent();
    if (control) control->Add(*this, &ILevelGoal::Control);
}

// Empty, for goals that need no amount from the level.
void ILevelGoal::SetInfo(const LevelGoalInfo&, SessionInfo&) {}

ILevelGoal::Counters ILevelGoal::GetCurrentCounters(SessionInfo&) {
    _counter = NewCounter();
    return {_counter};
}

ILevelGoal::Counters ILevelGoal::GetPreviewCounters(ILevelGoal& goal, const LevelDesign& design,
                                                    const LevelGoalInfo& info, PreviewType type) {
    const Ref<TargetCounter> preview = NewCounter();
    if (type == PreviewType::Target) preview->ShowValue(GetTargetText(design, info));
    if (type == PreviewType::Complete) preview->Complete();
    // The counter is made by this object but filled by `goal`, the running one that knows what is
    // left.
    if (type == PreviewType::Current) goal.ShowValue(*preview);
    return {preview};
}

std::string ILevelGoal::GetTargetText(const LevelDesign&, const LevelGoalInfo& info) const {
    return std::to_string(info["count"].Int());
}

Ref<TargetCounter> ILevelGoal::NewCounter() {
    const Ref<TargetCounter> made = Instantiate(*counter);
    made->SetGoal(this);
    return made;
}

void ILevelGoal::SubsribeToUpdate(Ref<TargetCounter> subscriber) {
    counters.push_back(std::move(subscriber));
}

void ILevelGoal::Control() {
    // Empty references go first, because the loop below dereferences every entry.
    std::erase(counters, Ref<TargetCounter>{});
    for (const auto& subscriber : counters)
        if (!subscriber->complete) ShowValue(*subscriber);
    // A finished goal stops listening only after its counters have had their last refresh; direct
    // calls still work.
    if (control && IsComplete()) control->Remove(*this, &ILevelGoal::Control);
}

void ILevelGoal::Collect(ISlotContent& content, std::function<void()> count) {
    if (const auto flight = PrepareFlight(content, _counter, std::move(count))) flight->Play(content);
}

Ref<CollectionFlight> ILevelGoal::PrepareFlight(ISlotContent& content, Ref<TargetCounter> to,
                                                std::function<void()> count) {
    // The order matters: the value has to change before `Control` shows it and tests for
    // completion.
    const auto arrive = [this, count = std::move(count)] {
        count();
        Control();
    };
    // Without a template or a counter, the item counts before this returns, and the caller gets an
    // empty reference to check. Otherwise the flight is returned unplayed, and nothing counts
    // until it reaches its target.
    if (!collectionEffect || !to) {
        arrive();
        return {};
    }
    const Ref<CollectionFlight> flight = TakeFlight(content);
    flight->SetItem(content);
    flight->SetTarget(to->nodeTarget);
    flight->onReach.Add(*this, arrive);
    return flight;
}

Ref<CollectionFlight> ILevelGoal::TakeFlight(const ISlotContent& content) {
    return NewFlight(collectionEffect, content.Position());
}

int ILevelGoal::RewardOf(Slot& slot) {
    const Ref<IDestroyable> content = slot.GetCurrentContent().As<IDestroyable>();
    return content ? content->destroyReward() : 0;
}
