/*
 * Lets a sequence drive tweens from outside. As it starts, each clip prepares its tween, and on
 * each frame it passes the progress to `SetProgress`, so the tween's own routine, duration and
 * `onComplete` are not involved.
 */
#include "core/tween/tween_clips.h"

#include "engine/data/fields.h"

namespace Tarnfold::tween::sequence {

void MoveTweenClip::Fields(FieldList& fields) {
    fields("tween", tween);
}

void MoveTweenClip::OnSequenceStart() {
    if (tween) tween->InitializeParameters();
}

void MoveTweenClip::OnSequenceFrame(float progress) {
    if (tween) tween->SetProgress(progress);
}

void CurveMoveTweenClip::Fields(FieldList& fields) {
    fields("tween", tween)("startPosition", startPosition)("endPosition", endPosition);
    fields("controlPosition", controlPosition)("isRelative", isRelative)("animationCurve", animationCurve);
}

void CurveMoveTweenClip::OnSequenceStart() {
    if (!tween) return;
    tween->StartPosition = startPosition;
    tween->EndPosition = endPosition;
    tween->control = controlPosition;
    tween->isRelative = isRelative;
    // The curve counts only while the tween's `easeOption` is `Custom`, which is not changed here.
    tween->animationCurve = animationCurve;
}

void CurveMoveTweenClip::OnSequenceFrame(float progress) {
    // The control point still comes from the tween, where a relative one is measured from the
    // `StartPosition` written at the start.
    if (tween) tween->SetProgress(progress, startPosition, endPosition);
}

void FadeTweenClip::Fields(FieldList& fields) {
    fields("tween", tween)("from", from)("to", to)("curve", curve);
}

void FadeTweenClip::OnSequenceStart() {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->animationCurve = curve;
}

void FadeTweenClip::OnSequenceFrame(float progress) {
    if (tween) tween->SetProgress(progress);
}

}  // namespace Tarnfold::tween::sequence
