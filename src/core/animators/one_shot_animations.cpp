/*
 * Plays an animation once by handing a pose function its progress frame by frame. Each `Play`
 * builds that function and gives it to `Run`, which starts the `Step` routine. When the time is
 * up, the virtual `OnComplete` calls the caller's callback and then destroys the object if so set.
 */
#include "core/animators/one_shot_animations.h"

#include "core/tween/bezier.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"

void OneShotAnimation::Fields(FieldList& fields) {
    fields("duration", duration)("isKillOnComplete", isKillOnComplete);
}

void OneShotAnimation::Run(std::function<void(float)> pose, std::function<void()> onComplete) {
    onCompleteEvent = std::move(onComplete);
    StartRoutine(Step(std::move(pose)));
}

Routine OneShotAnimation::Step(std::function<void(float)> pose) {
    // Time advances before the pose is shown: with a duration of 1 and frames of 0.4 seconds, the
    // progress is 0.4, 0.8 and 1.2.
    for (float time = 0; time <= duration;) {
        time += Time::Delta();
        // A duration of zero must not be divided by; it shows the end pose straight away.
        pose(duration > 0 ? time / duration : 1);
        co_await NextFrame();
    }
    OnComplete();
}

void OneShotAnimation::OnComplete() {
    // A copy, because the callback may play this animation again.
    if (const auto callback = onCompleteEvent) callback();
    // Comes after the callback, which can thus still use the object.
    if (isKillOnComplete) Owner().Destroy();
}

void CurveAnimation::Fields(FieldList& fields) {
    OneShotAnimation::Fields(fields);
    fields("target", target)("useTargetObject", useTargetObject)("targetPosition", targetPosition);
    fields("control", control)("controlPointAsAbsolute", controlPointAsAbsolute);
}

void CurveAnimation::Play(std::function<void()> onComplete) {
    startPosition = Owner().Position();
    // All three points are captured by value, so changing the fields does not bend a flight under
    // way.
    const auto fly = [this, start = startPosition, through = GetControlPosition(startPosition),
                      end = GetTargetPosition()](float t) { Owner().SetPosition(GetPosition(t, start, through, end)); };
    isPlaying = true;
    Run(fly, std::move(onComplete));
}

Vec2 CurveAnimation::GetPosition(float t, Vec2 start, Vec2 through, Vec2 end) {
    return BeizerUtils::CalculateCubicBezierPoint(t, start, through, end);
}

void CurveAnimation::OnComplete() {
    // Cleared before the base runs the callback: that may start another flight, whose flag would
    // be wiped in the other order.
    isPlaying = false;
    OneShotAnimation::OnComplete();
}

void ScaleAnimation::Fields(FieldList& fields) {
    OneShotAnimation::Fields(fields);
    fields("easeCurve", easeCurve);
}

void ScaleAnimation::Play(std::function<void()> onComplete) {
    Run([this](float t) { Owner().SetLocalScale(easeCurve.Evaluate(t)); }, std::move(onComplete));
}
