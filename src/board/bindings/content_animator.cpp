/*
 * Plays clips by the name of a game event, looking each name up in the bindings and passing the
 * clip to the player beside it. PutAnimations finds that player and must run before anything is
 * played. The waiting variants are routines that poll the player once a frame.
 */
#include "board/bindings/content_animator.h"

#include "engine/animation/clip_player.h"
#include "engine/data/fields.h"

namespace {

constexpr float loopPointWindow = 0.1f;  // seconds

}  // namespace

void ContentAnimator::Fields(FieldList& fields) {
    fields("clips", clips)("ignoreTimeScale", ignoreTimeScale);
}

const AnimationClip& ContentAnimator::operator[](std::string_view name) const {
    static const AnimationClip none;
    for (const auto& [bound, clip] : clips)
        if (bound == name) return clip;
    return none;
}

void ContentAnimator::Play(std::string_view name) {
    const AnimationClip& clip = (*this)[name];
    if (!clip) return;
    current_clip = name;
    anim->Play(clip);
}

Wait ContentAnimator::PlayAndWait(std::string_view name) {
    Play(name);
    // The name is copied because the wait outlives the caller's view of it, and the reference to
    // this component ends the wait if the component goes away.
    return While([self = Ref(this), name = std::string(name)] { return self && self->IsPlaying(name); });
}

void ContentAnimator::CompleteAndPlay(std::string_view name) {
    if (const AnimationClip& clip = (*this)[name]) StartRoutine(PlayWhenIdle(clip));
}

Routine ContentAnimator::PlayWhenIdle(AnimationClip clip) {
    while (IsPlaying()) co_await NextFrame();
    anim->Play(clip);
}

void ContentAnimator::Stop(std::string_view name) {
    if (IsPlaying(name)) anim->Stop();
    current_clip.clear();
}

void ContentAnimator::Complete(std::string_view name) {
    if ((*this)[name]) StartRoutine(CompleteRoutine(std::string(name)));
}

Routine ContentAnimator::CompleteRoutine(std::string name) {
    while (IsPlaying(name) && anim->ClipTime() > loopPointWindow) co_await NextFrame();
    if (IsPlaying(name)) anim->SetClipTime(0);
    co_await NextFrame();
    Stop(name);
}

bool ContentAnimator::IsPlaying() const {
    return anim && anim->IsPlaying();
}

bool ContentAnimator::IsPlaying(std::string_view name) const {
    return IsPlaying() && anim->Current() == (*this)[name];
}

void ContentAnimator::ShowFirstPose() {
    if (!clips.empty()) anim->Sample(clips.begin()->second, 0);
}

Names ContentAnimator::GetClipNames() const {
    Names names;
    for (const Ref<IAnimated>& user : Owner().GetComponents<IAnimated>()) MergeNames(names, user->GetAnimationNames());
    return names;
}

void ContentAnimator::PutAnimations() {
    anim = GetComponent<ClipPlayer>();
    if (ignoreTimeScale) anim->unscaledTime = true;
    for (const auto& [name, clip] : clips)
        if (clip) anim->Add(clip);
}
