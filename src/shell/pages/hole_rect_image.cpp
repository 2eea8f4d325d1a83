/*
 * Draws an image with a rectangular hole that springs shut from beyond the canvas onto a target.
 * `SetTarget` measures target and canvas once, each update moves the half sizes towards the
 * target's, and `Rewrite` cuts the current hole. A target that moves later is not followed until
 * `SetTarget` runs again.
 */
#include "shell/pages/hole_rect_image.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/geometry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

/// One frame of a critically damped spring that gets most of the way in `smoothTime`.
float SmoothDamp(float from, float to, float& velocity, float smoothTime) {
    // The floor keeps a zero time from dividing by zero. From 100 to 0 at rest, with 0.5 s and a
    // 0.1 s frame: rate 4, push 40, decay 0.67, so about 93.8 comes back.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * Time::Delta());
    const float push = (velocity + rate * (from - to)) * Time::Delta();
    velocity = (velocity - rate * push) * decay;
    return to + (from - to + push) * decay;
}

}  // namespace

void HoleRectImage::Fields(FieldList& fields) {
    fields("target", target)("_shrinkTime", _shrinkTime);
}

void HoleRectImage::OnStart() {
    if (target && !root) SetTarget(target);
}

void HoleRectImage::SetTarget(const Ref<Rect>& element) {
    target = element;
    root = nullptr;
    if (!target) return;
    // No break at the first match: the last one found, the outermost canvas, wins.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent())
        if (object->GetComponent<Canvas>()) root = object->GetComponent<Rect>();
    if (!root) return;

    auto corners = target->WorldCorners();
    for (Vec2& corner : corners) corner = root->Owner().World().LocalPoint(corner);
    _targetOffsetX = Distance(corners[0], corners[3]) / 2;
    _targetOffsetY = Distance(corners[0], corners[1]) / 2;
    _center = (corners[0] + corners[2]) * 0.5f;

    const auto [min, max] = root->LocalBox();
    // A corner is at least as far away as the sides that meet there, so the hole starts around the
    // whole canvas; `max` keeps a hole that is already wider.
    _currentOffsetX = std::max({_currentOffsetX, Distance(_center, min), Distance(_center, max)});
    _currentOffsetY = std::max({_currentOffsetY, Distance(_center, {min.x, max.y}), Distance(_center, {max.x, min.y})});
}

void HoleRectImage::OnUpdate() {
    _currentOffsetX = SmoothDamp(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime);
    _currentOffsetY = SmoothDamp(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime);
}

void HoleRectImage::Rewrite(Geometry& geometry) const {
    const auto image = GetComponent<Image>();
    if (!root || !image) return;
    const auto inImage = [&](Vec2 point) { return Owner().World().LocalPoint(root->Owner().World().Point(point)); };
    geometry.Clear();
    geometry.Use(image->picture);
    geometry.AddHoled(image->GetRect().LocalBox(), image->color, {inImage(Hole().min), inImage(Hole().max)});
}
