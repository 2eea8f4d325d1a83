/*
 * Moves an effect from where it stands to a goal that may itself move, and reports the arrival.
 * Logic runs Fly, then Death, then waits for the animator, and completes last. Each frame Fly asks
 * GetNewPosition for the next place: NodeEffect blends between start and goal, while RocketEffect
 * steps on from where it is. Both rely on the speed and offset drawn in
 * SwingingEffect::Initialize.
 */
#include "board/effects/strike_effect.h"

#include <utility>

#include "board/bindings/content_animator.h"
#include "board/contents/board_lock.h"
#include "core/field_codecs.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/ribbon.h"

namespace {

constexpr float lift = 1.5f;  // world units a second by which a flight drifts upward

float Draw(FloatRange range) {
    return Random::Range(range.min, range.max);
}

}  // namespace

void StrikeEffect::Fields(FieldList& fields) {
    IEffect::Fields(fields);
    fields("gravityLocker", gravityLocker);
}

Routine StrikeEffect::Logic() {
    co_await Fly();
    co_await Death();
    while (animator && animator->IsPlaying()) co_await NextFrame();
    isComplete = true;
}

Routine StrikeEffect::Fly() {
    // Lives as long as this coroutine, so the board is held through onReachCoroutine and is free
    // before Logic goes on to Death.
    std::optional<BoardLock> lock;
    if (gravityLocker) lock.emplace(*this);

    Mark("OnAwake");
    startPosition = Owner().Position();
    while (true) {
        targetPosition = GetTargetPosition();
        const Vec2 next = GetNewPosition(targetPosition);
        if (Near(next, targetPosition)) break;
        // At 0.02 s a frame this adds 0.03 units. RocketEffect starts its next step from the
        // raised place, so there it adds up; NodeEffect computes each place anew from
        // startPosition.
        Owner().SetPosition(next + Vec2(0, lift * Time::Delta()));
        co_await NextFrame();
    }
    Owner().SetPosition(targetPosition);

    Mark("OnDeath");
    onReach();
    if (onReachCoroutine) co_await StartRoutine(std::move(onReachCoroutine));
}

void StrikeEffect::OnDisable() {
    // A flight switched off midway keeps isStarted; only a finished one is made ready to start
    // again.
    if (!std::exchange(isComplete, false)) return;
    isStarted = false;
}

void StrikeEffect::Mark(std::string_view moment) {
    PlayBound(moment);
    if (const Ref<SceneObject> trace = Owner().Find(moment)) {
        trace->SetParent(Owner().Parent());
        trace->SetActive(true);
    }
}

void SwingingEffect::Fields(FieldList& fields) {
    StrikeEffect::Fields(fields);
    fields("speed", speed)("offsetDistace", offsetDistace)("offsetAngle", offsetAngle);
}

void SwingingEffect::Initialize() {
    _speed = Draw(speed);
    const float angle = Draw(offsetAngle);
    offset = Direction(angle) * Draw(offsetDistace);
    StrikeEffect::Initialize();
}

void SwingingEffect::Launch() {
    // A plain copy was never initialised, and without a speed it would hold the board for ever.
    if (_speed == 0) Initialize();
    StrikeEffect::Launch();
}

void NodeEffect::Initialize() {
    trail = GetComponent<Trail>();
    SwingingEffect::Initialize();
}

void NodeEffect::Launch() {
    time = 1;
    SwingingEffect::Launch();
}

Vec2 NodeEffect::GetNewPosition(Vec2 goal) {
    time = std::max(0.0f, time - Time::Delta() * _speed);
    // At time 0.5 this is the midpoint of start and goal plus a quarter of the offset; at 0 it is
    // exactly the goal, which ends the flight.
    return (goal + offset * time) * (1 - time) + startPosition * time;
}

Routine NodeEffect::Death() {
    if (trail) co_await Seconds(trail->time);
}

void RocketEffect::Launch() {
    distance.reset();
    SwingingEffect::Launch();
}

Vec2 RocketEffect::GetNewPosition(Vec2 goal) {
    const Vec2 position = Owner().Position();
    const float step = _speed * Time::Delta();
    // Measured on the first frame. With the goal 10 units away and an offset 2 long it is 5, so a
    // step of 0.5 shortens the offset by 0.1, and it is used up after 10 units flown. Zero means
    // there is no swing, and keeps the division below from being reached.
    if (!distance) {
        distance = offset == Vec2(0) ? 0 : Distance(position, goal) / Length(offset);
        if (*distance == 0) offset = Vec2(0);
    } else if (*distance != 0) {
        offset = MoveTowards(offset, Vec2(0), step / *distance);
    }
    return MoveTowards(position, goal + offset, step);
}
