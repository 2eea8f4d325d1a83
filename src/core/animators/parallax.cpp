/*
 * Ties an object's look to the height of a pivot in a camera's view. Both animators ask `Progress`
 * each frame and leave the object alone while it is absent. One samples a clip at that share of
 * its length, the other blends transform channels and a sprite's colour between two stored values.
 */
#include "core/animators/parallax.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"

void Parallax::Fields(FieldList& fields) {
    fields("parallaxCamera", parallaxCamera)("pivot", pivot)("start", start)("end", end);
    fields("linear", linear)("curve", curve);
}

std::optional<float> Parallax::Progress() const {
    // Equal bounds would make the division below one by zero, so they count as no progress too.
    if (!parallaxCamera || start == end) return std::nullopt;
    const float height = parallaxCamera->WorldToViewport((pivot ? *pivot : Owner()).Position()).y;
    // From 0.2 to 0.7, a pivot at 0.45 gives 0.5 and one at 0.95 gives 1.5. An end below the start
    // reverses the direction.
    const float progress = (height - start) / (end - start);
    return linear ? progress : curve.Evaluate(progress);
}

void ParallaxAnimator::OnStart() {
    player = GetComponent<ClipPlayer>();
    // `OnUpdate` alone picks the moment of the clip, so the player must not run it on as well.
    player->byHand = true;
}

void ParallaxAnimator::OnUpdate() {
    const auto progress = Progress();
    if (!progress || !player) return;
    time = *progress;
    player->Sample(player->clip, time * player->clip.Length());
}

void ParallaxTweenAnimator::Fields(FieldList& fields) {
    Parallax::Fields(fields);
    fields("position", position)("startPosition", startPosition)("endPosition", endPosition);
    fields("rotation", rotation)("startRotation", startRotation)("endRotation", endRotation);
    fields("scale", scale)("startScale", startScale)("endScale", endScale);
    fields("color", color)("startColor", startColor)("endColor", endColor);
}

// Swaps the stored values only. The object keeps its pose until the progress next changes or
// `Pose` is called.
void ParallaxTweenAnimator::Inverse() {
    std::swap(startPosition, endPosition);
    std::swap(startRotation, endRotation);
    std::swap(startScale, endScale);
}

void ParallaxTweenAnimator::OnLateUpdate() {
    const auto progress = Progress();
    // Stores the new progress and compares the old one, so nothing is written while the view
    // stands still. The first progress passes, because `lastTime` starts empty.
    if (!progress || std::exchange(lastTime, progress) == progress) return;
    Pose(*progress);
    if (!color) return;
    if (const auto sprite = GetComponent<Sprite>()) sprite->color = Lerp(startColor, endColor, *progress);
}

void ParallaxTweenAnimator::Pose(float progress) {
    if (position) Owner().SetLocalPosition(Lerp(startPosition, endPosition, progress));
    if (rotation) Owner().SetLocalRotation(LerpAngle(startRotation, endRotation, progress));
    if (scale) Owner().SetLocalScale(Lerp(startScale, endScale, progress));
}

// Reads only the channels that are switched on, so switch them on first; the others keep their
// stored values.
void ParallaxTweenAnimator::ReadPose(Vec2& place, float& degrees, Vec2& size) const {
    if (position) place = Owner().LocalPosition();
    if (rotation) degrees = Owner().LocalRotation();
    if (scale) size = Owner().LocalScale();
}
