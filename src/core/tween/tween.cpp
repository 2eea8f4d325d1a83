/*
 * Moves a target or recolours its sprite from a start to an end. `Play` starts the `Logic`
 * routine, which hands the elapsed share of the duration to the virtual `SetProgress` once a
 * frame; that eases the value and applies it to the target. `onComplete` is raised after the last
 * step.
 */
#include "core/tween/tween.h"

#include "core/tween/bezier.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"

namespace Tarnfold::tween {

void Tween::Fields(FieldList& fields) {
    fields("playOnAwake", playOnAwake)("target", target)("duration", duration);
    fields("useEase", useEase)("easeOption", easeOption)("animationCurve", animationCurve);
}

float Tween::ApplyEase(float progress) const {
    return easeOption == EaseOption::Custom ? animationCurve.Evaluate(progress) : progress;
}

void Tween::Kill() {
    OnKill();
    Owner().Destroy();
}

Routine Tween::RunProgress() {
    // Time is added before the step, so a duration of 1 with frames of 0.4 s gives 0.4, 0.8 and
    // 1.2. A duration of 0 gives no step and so no division by it.
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        SetProgress(time / duration);
        co_await NextFrame();
    }
}

void PathTween::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields("startLocation", startLocation)("endLocation", endLocation);
}

void PathTween::InitializeParameters() {
    // Without an anchor, a position set from outside stays as it is.
    if (startLocation) StartPosition = startLocation->Position();
    if (endLocation) EndPosition = endLocation->Position();
}

void PathTween::Place(Vec2 position) const {
    if (target) target->SetPosition(position);
}

void MoveTween::PrintPosition() const {
    Log::Info("({}, {})", Owner().Position().x, Owner().Position().y);
}

Routine MoveTween::Logic() {
    InitializeParameters();
    co_await RunProgress();
    // The last step may overshoot and an easing need not end at 1, so the exact end is set before
    // listeners are told.
    Place(EndPosition);
    Completed();
}

void CurveMoveTween::Fields(FieldList& fields) {
    PathTween::Fields(fields);
    fields("isRelative", isRelative)("control", control);
}

void CurveMoveTween::SetProgress(float progress, Vec2 from, Vec2 through, Vec2 end) {
    Place(CalculatePosition(ApplyEase(progress), from, through, end));
}

Vec2 CurveMoveTween::CalculatePosition(float progress, Vec2 from, Vec2 through, Vec2 end) {
    return BeizerUitlity::CalculateCubicBezierPoint(progress, from, through, end);
}

void CurveMoveTween::OnEnable() {
    if (playOnAwake) Play();
}

Routine CurveMoveTween::Logic() {
    InitializeParameters();
    co_await RunProgress();
    // The anchor is read again because it may have moved since the start, while the steps aimed at
    // its earlier position.
    Place(endLocation ? endLocation->Position() : EndPosition);
    Completed();
}

void FadeTween::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields("from", from)("to", to);
}

void FadeTween::SetProgress(float progress, Color start, Color end) {
    if (!target) return;
    if (const auto sprite = target->GetComponent<Sprite>()) sprite->color = Lerp(start, end, ApplyEase(progress));
}

Routine FadeTween::Logic() {
    co_await RunProgress();
    Completed();
}

}  // namespace Tarnfold::tween
