#pragma once

#include "core/tween/tween.h"
#include "engine/animation/animatable.h"

/// Tweens inside sequences. Each of these components is one stretch of a sequence: a clip's `<drive>` track names
/// its object and says when it runs. It writes its own values into its tween as the sequence starts.
namespace Tarnfold::tween::sequence {

class MoveTweenClip final : public Component, public ISequenceClip {
public:
    void Fields(FieldList& fields) override;
    void OnSequenceStart() override;
    void OnSequenceFrame(float progress) override;

    Ref<MoveTween> tween;
};

/// Leaves the target on the end point even when the sequence is cut short.
class CurveMoveTweenClip final : public Component, public ISequenceClip {
public:
    void Fields(FieldList& fields) override;
    void OnSequenceStart() override;
    void OnSequenceFrame(float progress) override;
    void OnSequenceStop() override { OnSequenceFrame(1); }

    Ref<CurveMoveTween> tween;
    Vec2 startPosition{0};
    Vec2 endPosition{0};
    Vec2 controlPosition{0};
    bool isRelative = false;
    Curve animationCurve;
};

class FadeTweenClip final : public Component, public ISequenceClip {
public:
    void Fields(FieldList& fields) override;
    void OnSequenceStart() override;
    void OnSequenceFrame(float progress) override;

    Ref<FadeTween> tween;
    Color from;
    Color to;
    Curve curve;
};

}  // namespace Tarnfold::tween::sequence

using Tarnfold::tween::sequence::CurveMoveTweenClip;
using Tarnfold::tween::sequence::FadeTweenClip;
using Tarnfold::tween::sequence::MoveTweenClip;
