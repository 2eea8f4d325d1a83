/*
 * Plays one clip at a time on its owner and poses the targets through a ClipRig. Requests to play
 * go through Request to Begin; then OnAnimate calls Advance, which moves the time, poses, delivers
 * events and at the end of the clip has ReachEnd start a new lap or the next clip. Each start and
 * each end raises `run`, by which Advance and Finished notice that the clip they knew is gone.
 * Begin creates the rig, so code that has found `current` set may use `rig` directly.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/animation/clip_rig.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"

namespace {

/// Thirty frames of 1/60 s add up to a little less than 0.5 s in single precision, and must still end such a clip.
constexpr float timeTolerance = 1e-4f;

}  // namespace

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Fields(FieldList& fields) {
    fields("clips", clips)("clip", clip)("playOnEnable", playOnEnable)("unscaledTime", unscaledTime)("byHand", byHand);
    fields("speed", speed)("fade", fade)("returnToRest", returnToRest);
}

void ClipPlayer::Add(const AnimationClip& added) {
    if (!added) return;
    std::erase_if(addedClips, [&](const AnimationClip& old) { return old.Name() == added.Name(); });
    addedClips.push_back(added);
}

AnimationClip ClipPlayer::Find(std::string_view name) const {
    // Added clips come first and so hide a clip of the same name in `clips`.
    for (const auto* list : {&addedClips, &clips.All()})
        for (const AnimationClip& known : *list)
            if (known.Name() == name) return known;
    return clip.Name() == name ? clip : AnimationClip();
}

AnimationClip ClipPlayer::Require(std::string_view name) const {
    AnimationClip found = Find(name);
    if (!found && !name.empty()) Log::Error(R"(The clip player of "{}" has no clip "{}")", Owner().Path(), name);
    return found;
}

bool ClipPlayer::Play(const AnimationClip& played) {
    return played && Request(played, played.Data().loop, fade);
}

bool ClipPlayer::Play(std::string_view name, bool loop) {
    return Request(Require(name), loop, fade);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const AnimationClip played = Require(name);
    return played && Request(played, played.Data().loop, seconds);
}

void ClipPlayer::Queue(std::string_view name) {
    if (!current)
        Play(name);
    else if (const AnimationClip queued = Require(name))
        queue.push_back(queued);
}

Wait ClipPlayer::PlayAndWait(std::string_view name) {
    return PlayAndWait(Require(name));
}

Wait ClipPlayer::PlayAndWait(const AnimationClip& played) {
    // A refused request gives a wait that is already over, so that the caller does not hang.
    return Play(played) ? Finished() : Until([] { return true; });
}

Wait ClipPlayer::Finished() {
    // Notes the present `run`; a different one later means that this clip has ended, even if the
    // same clip has been started again.
    return Until(
        [self = Ref<ClipPlayer>(this), awaited = run] { return !self || !self->current || self->run != awaited; });
}

void ClipPlayer::Stop() {
    queue.clear();
    // Interrupt has the rig settle a loop at time 0, while a clip that plays once just ends at the
    // time it has reached.
    if (looping)
        Interrupt();
    else
        End();
}

void ClipPlayer::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void ClipPlayer::SetClipTime(float seconds) {
    if (!current) return;
    const ClipData& data = current.Data();
    // A loop of 2 s set to 5 stands at 1. Events before the new time are passed over without being
    // delivered, and one exactly at it is still to come.
    time = std::max(0.0f, looping ? std::fmod(seconds, data.length) : std::min(seconds, data.length));
    nextEvent = std::count_if(data.events.begin(), data.events.end(), [&](auto& event) { return event.time < time; });
    Pose();
}

void ClipPlayer::Advance(float seconds) {
    float left = std::max(0.0f, seconds * speed);
    // Halts at each marker, so that its listeners see the pose of that moment however long the frame is.
    while (current) {
        // A copy, since a listener may replace `current` while an event of this clip is still in
        // use.
        const AnimationClip playing = current;
        const unsigned thisRun = run;
        const float stop = NextStop();
        // From 0.2 with 0.1 s left and an event at 0.25, the first round stops at 0.25 and the
        // second starts with 0.05 left.
        const bool arrives = time + left >= stop - timeTolerance;
        const float step = std::min(left, stop - time);
        left -= step;
        fadeElapsed += step;
        time = arrives ? stop : time + step;
        Pose();
        if (!arrives || run != thisRun) return;

        if (nextEvent == playing.Data().events.size()) {
            ReachEnd();
        } else {
            // `nextEvent` moves on before the call, so a listener may use SetClipTime and the loop
            // continues from the time it chose.
            Deliver(playing.Data().events[nextEvent++]);
            if (run != thisRun) return;
        }
    }
}

void ClipPlayer::Sample(const AnimationClip& sampled, float seconds) {
    if (sampled) Rig().Pose(sampled, seconds);
}

std::vector<std::string> ClipPlayer::Faults() {
    std::vector<AnimationClip> known = clips.All();
    known.insert(known.end(), addedClips.begin(), addedClips.end());
    if (clip && std::ranges::find(known, clip) == known.end()) known.push_back(clip);

    std::vector<std::string> faults;
    // Uses rigs of its own, so a check leaves the one that is playing alone.
    for (const AnimationClip& checked : known)
        for (std::string& fault : ClipRig(Owner()).Faults(checked)) faults.push_back(std::move(fault));
    return faults;
}

void ClipPlayer::OnEnable() {
    if (playOnEnable && !current) Play();
}

void ClipPlayer::OnAnimate() {
    if (current && !byHand) Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ClipPlayer::OnDisable() {
    queue.clear();
    Interrupt();
}

ClipRig& ClipPlayer::Rig() {
    if (!rig) rig = std::make_unique<ClipRig>(Owner());
    return *rig;
}

bool ClipPlayer::Request(const AnimationClip& played, bool loop, float fadeSeconds) {
    if (!played || !Owner().ActiveInTree()) return false;
    queue.clear();
    // A loop that is asked to loop again runs on undisturbed, though its queue is gone.
    if (played != current || !looping || !loop) Begin(played, loop, fadeSeconds);
    return true;
}

void ClipPlayer::Begin(const AnimationClip& played, bool loop, float fadeSeconds) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `played` may be `current`, which ends below
    const AnimationClip next = played;
    // A clip without length plays once even when asked to loop, or Advance would never get out of
    // it.
    const bool loops = loop && next.Length() >= ClipData::shortestLoop;
    // A clip that plays once must finish its fade before it ends: a fade of 0.3 on a clip of 0.2
    // takes 0.2.
    const float blend = loops ? fadeSeconds : std::min(fadeSeconds, next.Length());
    // Has to come before Interrupt, which ends the old clip and completes its unfinished fade;
    // AimFade waits until Interrupt and Rest are done.
    if (blend > 0) Rig().BeginFade(next);
    Interrupt();
    if (returnToRest) Rig().Rest();
    if (blend > 0) Rig().AimFade();

    current = next;
    looping = loops;
    time = 0;
    nextEvent = 0;
    fadeLength = blend;
    fadeElapsed = 0;
    ++run;
    Rig().StartSequence(next);
    Pose();
}

void ClipPlayer::End() {
    if (!current) return;
    // `current` is emptied before the rig is called, so code reached from there finds no clip
    // playing.
    const AnimationClip ended = std::exchange(current, {});
    looping = false;
    ++run;
    if (std::exchange(fadeLength, 0) > 0) rig->Fade(1);
    rig->StopSequence(ended);
}

void ClipPlayer::Interrupt() {
    if (!current) return;
    const AnimationClip interrupted = current;
    // Taken before End, which clears `looping`. A clip of 2 s interrupted at 0.5 is settled at 2,
    // a loop at 0.
    const float restingTime = looping ? 0 : current.Length();
    End();
    rig->Settle(interrupted, restingTime);
}

void ClipPlayer::Pose() {
    if (!current) return;
    float weight = 1;
    if (fadeLength > 0) {
        weight = Eased(Ease::InOutSine, (fadeElapsed + timeTolerance) / fadeLength);
        rig->Fade(weight);
        if (weight == 1) fadeLength = 0;
    }
    rig->Pose(current, time, weight);
}

float ClipPlayer::NextStop() const {
    const ClipData& data = current.Data();
    return nextEvent < data.events.size() ? data.events[nextEvent].time : data.length;
}

void ClipPlayer::Deliver(const ClipEvent& event) {
    for (const auto& listener : Owner().GetComponents<IClipListener>()) listener->OnClipEvent(event);
    onEvent(event);
}

void ClipPlayer::ReachEnd() {
    if (looping && queue.empty()) {
        time = 0;
        nextEvent = 0;
        return;
    }
    // Read before End empties `current`. A queued clip takes precedence over the clip's own
    // successor.
    AnimationClip next = current.Next();
    if (!queue.empty()) {
        next = queue.front();
        queue.erase(queue.begin());
    }
    End();
    // Calls Begin directly, because Request would clear the rest of the queue.
    if (next) Begin(next, next.Data().loop, fade);
}
