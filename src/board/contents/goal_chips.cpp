/*
 * Four contents that override parts of the shared life cycle: when they can be hit, what they look
 * like while held, and how they leave. Each `Destroying` here is the middle step of
 * `ISlotContent::_Destroying`, which has announced the content before it and detaches and kills it
 * after it. A routine that returns at once therefore lets the removal go on while its clip has
 * only started.
 */
#include "board/contents/goal_chips.h"

#include "board/bindings/content_animator.h"
#include "core/field_codecs.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "rules/chain/match_chain_rule.h"
#include "rules/goals/flood_goal.h"
#include "rules/goals/gummy_bear_goal.h"
#include "rules/goals/monkey_goal.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

// ---- Monkey

void Monkey::Initialize() {
    CarriedChip::Initialize();
    if (const Ref<MonkeyGoal> goal = SessionInfo::current->GetGoal<MonkeyGoal>()) goal->ForceUpdateCounters();
}

bool Monkey::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return goal.Is<MonkeyGoal>();
}

Routine Monkey::Destroying() {
    Play("Destroying");
    co_return;
}

// ---- GummyBear

void GummyBear::Fields(FieldList& fields) {
    IBigModifier::Fields(fields);
    fields("cleanSorting", cleanSorting)("size", size);
}

void GummyBear::Initialize() {
    IBigModifier::Initialize();
    if (const Ref<SceneObject> found = Owner().FindDescendant("Icon")) icon = found->GetComponent<Sprite>();
}

// Lists the cells column by column from {0, 0}. The default size of 2 by 3 gives {0,0}, {0,1},
// {0,2}, {1,0}, {1,1}, {1,2}; a zero in either direction gives none.
std::vector<int2> GummyBear::Shape() const {
    std::vector<int2> offsets;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) offsets.push_back({x, y});
    return offsets;
}

bool GummyBear::IsBuried() const {
    for (const Ref<Slot>& cell : slots) {
        if (!cell) continue;
        // Dirt that is already being destroyed no longer covers the bear, so it can be hit while
        // the last dirt is still playing out.
        for (const Ref<ISlotModifier>& modifier : cell->modifiers)
            if (modifier.Is<IDirt>() && !modifier->destroying) return true;
    }
    return false;
}

// A hit on a buried bear ends here with no reward, and the base never sees it.
int GummyBear::Hit(const HitContextPtr& hit) {
    return IsBuried() ? 0 : IBigModifier::Hit(hit);
}

bool GummyBear::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return goal.Is<GummyBearGoal>();
}

Routine GummyBear::Destroying() {
    // Clears its links to the cells before the clip, not after it. `_Destroying` calls `Detach`
    // again at the end, so a second call has to be harmless.
    Detach();
    if (icon) icon->sorting = cleanSorting;
    Play("Destroying");
    if (icon)
        if (const Ref<GummyBearGoal> goal = SessionInfo::current->GetGoal<GummyBearGoal>())
            goal->OnSlotContentPrepareToDestroy(*this);
    co_return;
}

// ---- LifeBuoyChip

bool LifeBuoyChip::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return goal.Is<FloodGoal>();
}

Routine LifeBuoyChip::Destroying() {
    SessionInfo::current->AddScorePoint(score);
    Play("Destroying");
    // Without an animator the condition is false at once and the wait ends.
    co_await While([this] { return animator && animator->IsPlaying("Destroying"); });
}

// ---- Pearl

void Pearl::OnPress() {
    IChip::OnPress();
    // Pressed again while held, it must still listen only once.
    Project::onStackCountChanged.Remove(*this, &Pearl::UpdateColor);
    Project::onStackCountChanged.Add(*this, &Pearl::UpdateColor);
}

void Pearl::OnUnpress() {
    IChip::OnUnpress();
    // The listener goes before the repaint, so a later change of the chain cannot colour a pearl
    // that was let go.
    Project::onStackCountChanged.Remove(*this, &Pearl::UpdateColor);
    ISlotContent::Repaint(this, ItemColor::Universal);
}

void Pearl::UpdateColor() {
    // Its colour stays universal: only its look follows the chain.
    if (const Ref<MatchChainRule> chain = LevelRule::Current().As<MatchChainRule>())
        ISlotContent::Repaint(this, chain->GetStackColor());
}

Routine Pearl::Destroying() {
    // Drops the chain's listener and colour first, so that the clip plays with the pearl's own
    // look.
    OnUnpress();
    PlayHitSound("Destroying");
    co_await PlayClipAndWait("Destroying");
}
