/*
 * Enters the general-purpose layer that the board and the screens can build on: pooled content,
 * tweens, animators, screen effects and sound. Nothing is created here; the function only tells
 * the given list which types there are.
 */
#include "app/types/types.h"
#include "core/animators/clip_helpers.h"
#include "core/animators/linear_animatior.h"
#include "core/animators/one_shot_animations.h"
#include "core/animators/parallax.h"
#include "core/animators/random_transform.h"
#include "core/audio/audio_asset.h"
#include "core/audio/sound_bindings.h"
#include "core/content/content.h"
#include "core/content/object_tag.h"
#include "core/content/pool_manager.h"
#include "core/content/sds_mask.h"
#include "core/screen_effects/connect_heart_line_effect.h"
#include "core/screen_effects/transition_effect.h"
#include "core/tween/tween_clips.h"

void ListCoreTypes(ComponentTypes& types) {
    // StartGame calls Content::StartRuntime once the first scene is loaded, by which time the
    // engine has already been given its types.
    types.Add<Content>();
    types.Add<ObjectPool>();
    types.Add<ObjectTag>();
    types.Add<PoolManager>();
    types.Add<SDSMask>();

    types.Add<CurveMoveTween>();
    // Each of the three tweens comes as a pair, the tween and its clip. They are separate types,
    // so a new tween of this kind needs two lines.
    types.Add<CurveMoveTweenClip>();
    types.Add<FadeTween>();
    types.Add<FadeTweenClip>();
    types.Add<MoveTween>();
    types.Add<MoveTweenClip>();

    types.Add<AnimationPlayer>();
    types.Add<AnimationSpeed>();
    types.Add<CurveAnimation>();
    types.Add<LinearAnimatior>();
    types.Add<ParallaxAnimator>();
    types.Add<ParallaxTweenAnimator>();
    types.Add<RandomTransform>();
    types.Add<ScaleAnimation>();
    types.Add<SkeletonAnimationPlayer>();

    types.Add<ConnectHeartLineEffect>();
    types.Add<EffectController>();
    types.Add<TransitionEffect>();
    types.Add<AudioAsset>();
    types.Add<AudioAssistant>();
    // This type and SoundAnimationEvent below are declared inside ostrel and must be written with
    // that qualifier, unlike the other types in this function.
    types.Add<ostrel::SoundManager>();
    types.Add<ButtonSound>();
    types.Add<ostrel::SoundAnimationEvent>();
}
