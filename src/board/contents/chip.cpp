#include "board/contents/chip.h"

#include <algorithm>

#include "engine/base/time.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

// World units and seconds.
constexpr float subStepsPerSecond = 40;  // slower frames are cut up, so that no cell is skipped
constexpr float maxSubStepSpeed = 20;
constexpr float alignedOffset = 0.1f;  // further off than this on both axes, a chip moves at 45 degrees
constexpr float landingSpeed = 2;
constexpr float springStiffness = 90;
constexpr float springDamping = 6;

/// A step towards zero that never passes it.
Vec2 StepToCentre(Vec2 offset, float distance) {
    const auto pull = [](float axis) { return std::abs(axis) > alignedOffset ? 1 : std::abs(axis); };
    const Vec2 step = Vec2(pull(offset.x), pull(offset.y));
    const float length = Length(step);
    if (length == 0) return Vec2(0);
    return {MoveTowards(offset.x, 0, step.x / length * distance), MoveTowards(offset.y, 0, step.y / length * distance)};
}

}  // namespace

void IChip::Initialize() {
    ISlotContent::Initialize();
    StartRoutine(ChipPhysics());
}

void IChip::Explode(Vec2 centre, float radius, float force) {
    for (const Ref<Slot>& cell : *Slot::all) {
        if (!cell->isActiveSlot || !cell->chip() || cell->block) continue;
        const Vec2 away = cell->chip()->Position() - centre;
        if (Length(away) >= radius) continue;
        const float nearness = 1 - Length(away) / radius;
        cell->chip()->AddImpuls(away * force * Project::main->explosion_multiplier * nearness * nearness);
    }
}

void IChip::ParentRemove() {
    StopFlashing();
    if (slot) slot->SetChip({});
}

void IChip::OnLand() {
    if (!destroying) Play("Land");
}

Routine IChip::ChipPhysics() {
    while (true) {
        co_await EndOfFrame();
        if (destroying || carried || !SessionInfo::current || !SessionInfo::current->isPlaying) continue;
        if (!slot) break;
        slot->GravityReaction();
        if (IsMoving()) co_await Move();
    }
    Kill();
}

/// A chip that has only just reached the middle still has its speed, and has yet to land.
bool IChip::IsMoving() const {
    return velocity > 0 || Owner().LocalPosition() != Vec2(0) || impuls != Vec2(0);
}

Routine IChip::Move() {
    while (IsMoving()) {
        falling = true;
        if (destroying) co_return;
        if (carried) {
            falling = false;
            co_return;
        }
        if (impuls != Vec2(0)) {
            Spring();
        } else if (!Travel()) {
            co_await Land();
        }
        co_await EndOfFrame();
        falling = false;
    }
}

/// One frame of the way, from cell to cell. False when the chip has arrived and may go no further.
bool IChip::Travel() {
    const Project& tuning = *Project::main;
    const float dt = Time::Delta();
    if (velocity == 0) velocity = tuning.chip_start_velosity;
    velocity = std::min(velocity + tuning.chip_acceleration * (1 - dt) * velocity * dt, tuning.chip_max_velocity);

    const float stepSpeed = std::min(velocity / std::max(1.0f, subStepsPerSecond * dt), maxSubStepSpeed);
    for (float remaining = velocity; remaining > 0; remaining -= stepSpeed) {
        const bool arrived = SquaredLength(Owner().LocalPosition()) < offsetThreshold * offsetThreshold;
        if (arrived && !(slot && slot->GravityReaction())) return false;
        Owner().SetLocalPosition(StepToCentre(Owner().LocalPosition(), std::min(stepSpeed, remaining) * dt));
    }
    return true;
}

Routine IChip::Land() {
    falling = false;
    while (Owner().LocalPosition() != Vec2(0)) {
        if (carried) co_return;
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), Vec2(0), landingSpeed * Time::Delta()));
        co_await EndOfFrame();
    }
    velocity = 0;
    if (std::exchange(toLand, false)) OnLand();
}

/// One frame of being pushed by a blast and pulled back.
void IChip::Spring() {
    const float dt = Time::Delta();
    if (slot && SquaredLength(Owner().LocalPosition()) < Project::main->slot_offset / 2) slot->GravityReaction();
    if (Length(impuls) > maxImpuls) impuls = Normalized(impuls) * maxImpuls;

    const Vec2 offset = (Owner().LocalPosition() + impuls * dt) * (1 - dt);
    Owner().SetLocalPosition(offset);
    impuls = (impuls * (1 - dt) - offset * springStiffness * dt) * std::max(0.0f, 1 - springDamping * dt);
    if (SquaredLength(offset) < offsetThreshold * offsetThreshold * dt && Length(impuls) < minImpuls) impuls = Vec2(0);
}
