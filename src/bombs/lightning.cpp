/*
 * Moves the end of a beam to a target and later draws its start after it, while the late update
 * lays the visible line between the two points. Target and callbacks have to be set before the
 * beam is played. `Shoot` does not complete the effect: its owner has to run `Destroying`.
 */
#include "bombs/lightning.h"

#include "core/utils/collections.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "engine/draw/ribbon.h"

namespace {

constexpr float explodeDelay = 0.2f;  // seconds from the strike to `onExplode`
constexpr float withdrawSpeed = 5;    // lengths a second

}  // namespace

void LightingEffect::Fields(FieldList& fields) {
    IEffect::Fields(fields);
    fields("beam", beam)("start", start)("end", end)("dotEffect", dotEffect)("uvAnimation", uvAnimation)(
        "uvAnimationTileX", uvAnimationTileX)("uvAnimationTileY", uvAnimationTileY)("framesPerSecond", framesPerSecond)(
        "moveSpeed", moveSpeed);
}

void LightingEffect::OnLateUpdate() {
    if (!beam || !start || !end) return;
    beam->points = {start->Position(), end->Position()};
    if (!uvAnimation || uvAnimationTileX < 1 || uvAnimationTileY < 1) return;
    const int frames = uvAnimationTileX * uvAnimationTileY;
    const int frame = static_cast<int>(Time::Now() * framesPerSecond) % frames;
    const Vec2 tiles(static_cast<float>(uvAnimationTileX), static_cast<float>(uvAnimationTileY));
    const auto column = static_cast<float>(frame % uvAnimationTileX);
    const int rowIndex = frame / uvAnimationTileX;
    const auto row = static_cast<float>(rowIndex);
    // Frames run from the top row down. On a 2 by 2 sheet frame 3 is column 1, row 1, which gives
    // offset (0.5, 0) and scale (0.5, 0.5); frame 0 gives offset (0, 0.5).
    beam->textureOffset = {column / tiles.x, 1 - 1 / tiles.y - row / tiles.y};
    beam->textureScale = {1 / tiles.x, 1 / tiles.y};
}

void LightingEffect::Launch() {
    isCompleted = false;
    StartRoutine(Shoot());
}

Routine LightingEffect::Shoot() const {
    if (!start || !end) co_return;
    start->SetLocalPosition(Vec2(0));
    end->SetLocalPosition(Vec2(0));
    const Vec2 from = start->Position();
    for (float t = 0;; co_await NextFrame()) {
        if (t >= 1) break;
        // The speed is in whole beams, so at 5 the flight takes 0.2 seconds over any distance.
        t = std::min(1.0f, t + Time::Delta() * moveSpeed);
        end->SetPosition(Lerp(from, targetPosition, t));
    }
    end->SetPosition(targetPosition);
    if (onReach) onReach();
    if (dotEffect) dotEffect->Play();
    co_await Seconds(explodeDelay);
    if (onExplode) onExplode();
}

Routine LightingEffect::Destroying() {
    if (start && end) {
        for (float t = 0; t < 1; co_await NextFrame()) {
            t = std::min(1.0f, t + Time::Delta() * withdrawSpeed);
            // Starts from the current point and not from the first one, so the steps compound; at
            // `t` = 1 the start lies exactly on the end.
            start->SetPosition(Lerp(start->Position(), end->Position(), t));
        }
    }
    isCompleted = true;
}
