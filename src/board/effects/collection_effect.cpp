/*
 * Flies an icon along a curved path to a target and then wakes the level's loop. Setting the item
 * chooses the picture, and playing it for a content fixes delay, path and duration before the
 * routine starts. During the flight the base effect asks for positions, and each request advances
 * the clock and lets the subclass set the pose from its curves. Death clears what one flight
 * leaves behind, so that the same object can fly again.
 */
#include "board/effects/collection_effect.h"

#include "board/bindings/set_sprite_color.h"
#include "board/contents/slot_content.h"
#include "core/animators/one_shot_animations.h"
#include "core/content/pool_manager.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "rules/level_rule.h"

namespace {

/// One for each flight, in its routine's frame, so that the count is right however a flight ends.
struct InFlight {
    InFlight() { ++count; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    ~InFlight() { --count; }

    static inline int count = 0;
};

}  // namespace

bool CollectionFlight::AnyInFlight() {
    return InFlight::count > 0;
}

void CollectionFlight::Fields(FieldList& fields) {
    NodeEffect::Fields(fields);
    fields("icon", icon)("shadow", shadow)("curveAnimation", curveAnimation)("initalScale", initalScale);
    fields("duration", duration)("delayBySlot", delayBySlot);
}

void CollectionFlight::SetItem(const ISlotContent& item, ItemColor color) {
    const Ref<SceneObject> source = item.Owner().Find("Icon");
    // Without a child "Icon" the flight keeps the picture it had.
    if (!source) return;
    const Ref<SetSpriteColor> binding = source->GetComponent<SetSpriteColor>();
    if (binding && ItemColorUtils::IsPhysicalColor(color)) {
        SetIcon(binding->GetSprite(color));
    } else if (const Ref<Sprite> sprite = source->GetComponent<Sprite>()) {
        SetIcon(sprite->picture);
        ResetPose();
    }
}

void CollectionFlight::SetIcon(const Picture& picture) const {
    icon->picture = picture;
    icon->Owner().SetLocalScale(1);
    if (shadow) shadow->picture = picture;
}

void CollectionFlight::SetOrder(int steps) const {
    icon->sorting.order += steps;
}

void CollectionFlight::Play(const ISlotContent& content) {
    const bool matched = HasReason(content.context, HitReason::Matching);
    // Items of one match leave one after another: at 0.15 s per slot, the item with index 2 waits
    // 0.3 s. Anything collected for another reason leaves at once.
    delay = matched ? delayBySlot * static_cast<float>(content.context->index) : 0;
    startPosition = Owner().Position();
    targetPosition = GetTargetPosition();
    // Distance over speed.min, so 6 units at speed 3 take 2 s; speed.min must be above zero.
    duration = CalculateDuration(startPosition, targetPosition);

    curveAnimation->useTargetObject = false;
    curveAnimation->targetPosition = targetPosition;
    curveAnimation->duration = duration;
    // Planned last, since the arc depends on both end points, and before Play, which starts the
    // flight.
    PlanArc();
    Play();
}

Routine CollectionFlight::Logic() {
    // Created before the delay, so AnyInFlight also counts icons that are still waiting to leave.
    const InFlight inFlight;
    time = 0;
    isComplete = false;
    // Added anew for each flight and dropped in Death; if it stayed, a reused object would burst
    // twice.
    onReach.Add(*this, &CollectionFlight::OnReached);
    // Keeps the icon invisible while it waits for its turn.
    Owner().SetLocalScale(0);
    co_await Seconds(delay);

    Owner().SetLocalScale(1);
    co_await NodeEffect::Logic();
    // The flight may have met a goal while the loop was already waiting for a move.
    if (const Ref<LevelRule> rule = LevelRule::Current()) rule->SetMode(PlayingMode::Matching);
}

Vec2 CollectionFlight::GetNewPosition(Vec2 goal) {
    // The step that uses up the duration still takes its pose, at a progress clamped to 1; the
    // call after it hands back the goal itself.
    if (time >= duration) return goal;
    time += Time::Delta();
    UpdateTime(Clamp01(time / duration));
    return Owner().Position();
}

void CollectionFlight::MoveAlongArc(float along) {
    const Vec2 control = curveAnimation->GetControlPosition(startPosition);
    Owner().SetPosition(CurveAnimation::GetPosition(along, startPosition, control, targetPosition));
}

void CollectionFlight::OnReached() {
    if (!PoolManager::Instance) return;
    if (const Ref<IEffect> burst = Borrow(PoolManager::Instance->collectionReachEffect, targetPosition)) burst->Play();
}

Routine CollectionFlight::Death() {
    onReach.Clear();
    // Play returns at once while this is set, so a reused flight could not start again without the
    // reset.
    isStarted = false;
    isComplete = false;
    // A later flight started without a content would otherwise inherit this delay.
    delay = 0;
    co_return;
}

void CollectionEffect::Fields(FieldList& fields) {
    CollectionFlight::Fields(fields);
    fields("moveAnimamtionCurve", moveAnimamtionCurve)("scaleAnimationCurve", scaleAnimationCurve);
}

void CollectionEffect::UpdateTime(float progress) {
    MoveAlongArc(moveAnimamtionCurve.Evaluate(progress));
    Owner().SetLocalScale(scaleAnimationCurve.Evaluate(progress));
}

Vec2 CollectionEffectV2::FindCenter(Vec2 start, Vec2 end) {
    // When both ends lie above zero the start is mirrored, which pulls the control point down and
    // bends the path. From (2, 3) to (4, 5) it gives (3, 1) instead of (3, 4).
    const float startY = start.y > 0 && end.y > 0 ? -start.y : start.y;
    return Vec2(start.x + end.x, startY + end.y) * 0.5f;
}

void CollectionEffectV2::Fields(FieldList& fields) {
    CollectionFlight::Fields(fields);
    fields("moveEase", moveEase)("scaleEase", scaleEase)("roateSpeed", roateSpeed);
}

void CollectionEffectV2::PlanArc() {
    curveAnimation->control = FindCenter(startPosition, targetPosition);
}

void CollectionEffectV2::UpdateTime(float progress) {
    MoveAlongArc(moveEase.Evaluate(progress));
    // The curve is a factor on the template's scale, while CollectionEffect takes its curve's
    // value as the scale itself.
    Owner().SetLocalScale(initalScale * scaleEase.Evaluate(progress));
    // Adds to the present angle: 90 degrees a second over a frame of 0.02 s turns it by 1.8
    // degrees.
    Owner().SetLocalRotation(Owner().LocalRotation() + roateSpeed * Time::Delta());
}

void CollectionEffectV2::ResetPose() {
    CollectionFlight::ResetPose();
    Owner().SetLocalRotation(0);
}
