/*
 * Fits objects and the drawing resolution to the shape of the screen, and arranges a layout group
 * again while a clip or panel above it is playing. Size is measured as a short and a long side, so
 * the ratios are the same in portrait and landscape.
 */
#include "shell/pages/screen_fit.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "engine/ui/layout.h"
#include "shell/pages/panel.h"

namespace {

constexpr float usualElongation = 16.0f / 9;
constexpr int largestShortSide = 768;
constexpr int largestLongSide = 1024;

int ShortSide() {
    // At least 1, since the result is a divisor and a screen may report a size of 0.
    return std::max(1, std::min(Screen::Width(), Screen::Height()));
}

int LongSide() {
    return std::max(Screen::Width(), Screen::Height());
}

float Elongation() {
    return static_cast<float>(LongSide()) / static_cast<float>(ShortSide());
}

}  // namespace

void DynamicScaleUI::Fields(FieldList& fields) {
    fields("defaultScale", defaultScale)("useDynamicScale", useDynamicScale);
}

void DynamicScaleUI::OnEnable() {
    // At 2436 by 1125 the elongation is about 2.17, so the scale is `defaultScale` times 0.82. On
    // a shorter screen the object keeps the scale it has.
    if (useDynamicScale && Elongation() >= usualElongation)
        Owner().SetLocalScale(defaultScale * usualElongation / Elongation());
}

void ScaleUI::Fields(FieldList& fields) {
    fields("scale4iPhoneX", scale4iPhoneX)("target", target);
}

// The division is between integers: 2436 / 1125 gives 2 and shrinks, 1920 / 1080 gives 1 and does
// not.
void ScaleUI::OnCreate() {
    (target ? *target : Owner()).SetLocalScale(LongSide() / ShortSide() >= 2 ? scale4iPhoneX : 1);
}

void AdaptiveResolution::OnStart() {
    Log::Info("Device Screen: {}, {}", ShortSide(), LongSide());
    if (ShortSide() <= largestShortSide || LongSide() <= largestLongSide) return;
    // Dividing by the elongation keeps the shape: 2048 by 1536 becomes 1024 by 768.
    const int width = RoundToInt(largestLongSide / Elongation());
    Screen::SetResolution(width, largestLongSide);
    Log::Info("Set Screen Resolution: {}, {}", width, largestLongSide);
}

void UIAnimationIssue::Fields(FieldList& fields) {
    fields("vertices", vertices)("layout", layout)("material", material);
}

void UIAnimationIssue::OnCreate() {
    animation = Owner().GetComponentInParent<ClipPlayer>();
    panel = Owner().GetComponentInParent<CPanel>();
}

void UIAnimationIssue::OnLateUpdate() {
    const bool isAnimated = (animation && animation->IsPlaying()) || (panel && panel->isPlaying());
    if (!layout || !isAnimated) return;
    if (const auto group = Owner().GetComponentInParent<LayoutGroup>()) group->Arrange();
}
