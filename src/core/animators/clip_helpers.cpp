/*
 * Drives `ClipPlayer` components in three ways: stepping a clip frame by frame from a routine,
 * passing a named animation on to whichever character is set, and setting pace and starting point
 * once as the object starts. Only the stepping takes the player over, through its `byHand` flag.
 */
#include "core/animators/clip_helpers.h"

#include "engine/animation/clip_player.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"

Routine AnimationPlayer::PlayOnce(std::string name, bool /*sampleFrames*/, bool updateWithScaleTime) {
    const Pin<ClipPlayer> player = GetComponent<ClipPlayer>();
    if (!player->Play(name, false)) co_return;

    // Gives the player back also when this routine is stopped halfway.
    struct TakeOver {  // NOLINT(cppcoreguidelines-special-member-functions): a const local, never copied
        ClipPlayer& player;
        // Sets the flag and keeps the old value in one go, so a player that was stepped by hand
        // before stays so afterwards.
        bool wasByHand = std::exchange(player.byHand, true);
        ~TakeOver() { player.byHand = wasByHand; }
    } const takeOver{*player};

    while (player->IsPlaying(name)) {
        player->Advance(updateWithScaleTime ? Time::Delta() : Time::UnscaledDelta());
        co_await NextFrame();
    }
}

void SkeletonAnimationPlayer::Fields(FieldList& fields) {
    fields("skeletonGraphic", skeletonGraphic)("skeletonAnimation", skeletonAnimation);
}

void SkeletonAnimationPlayer::PlayAnimation(std::string_view name, bool loop) {
    const auto& character = skeletonGraphic ? skeletonGraphic : skeletonAnimation;
    if (character && character->Find(name)) character->Play(name, loop);
}

void AnimationSpeed::Fields(FieldList& fields) {
    fields("speed", speed)("offset", offset)("realTimeScale", realTimeScale);
}

void AnimationSpeed::OnStart() {
    const auto player = GetComponent<ClipPlayer>();
    player->speed = speed;
    // Set only when asked for: with `realTimeScale` off, the player keeps the clock it already
    // has.
    if (realTimeScale) player->unscaledTime = true;
    if (realTimeScale && !player->IsPlaying()) player->Play();
    // An offset of 0.25 on a clip of two seconds begins it at 0.5 seconds.
    player->SetClipTime(offset * player->clip.Length());
}
