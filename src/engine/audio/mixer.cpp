/*
 * Keeps the channel levels of a run in decibels and passes sounds and linear gains on to the
 * platform's audio device.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/platform.h"

namespace {

struct Levels {
    float musicDecibels = 0;
    float effectsDecibels = 0;
    float trackVolume = 1;
};

PerRun<Levels> levels;

AudioDevice& Speaker() {
    return *Platform::Current().audio;
}

// 0 dB gives 1 and -20 dB gives 0.1. Levels above 0 are held at 1, and those at or below
// offDecibels are silent.
float Gain(float decibels) {
    return decibels <= Mixer::offDecibels ? 0 : Clamp01(std::pow(10.0f, decibels / 20));
}

// The track's own volume is multiplied in here: 0.5 at -20 dB gives 0.05. One-shots bring theirs
// along in PlayShot, so only the channel's gain is set for them.
void ApplyLevels() {
    Speaker().SetTrackGain(levels->trackVolume * Gain(levels->musicDecibels));
    Speaker().SetShotsGain(Gain(levels->effectsDecibels));
}

float& LevelOf(Mixer::Channel channel) {
    return channel == Mixer::Channel::Music ? levels->musicDecibels : levels->effectsDecibels;
}

}  // namespace

void Mixer::SetDecibels(Channel channel, float decibels) {
    LevelOf(channel) = decibels;
    ApplyLevels();
}

float Mixer::Decibels(Channel channel) {
    return LevelOf(channel);
}

void Mixer::PlayShot(const AudioClip& clip, float volume, float pitch) {
    if (clip) Speaker().PlayShot(clip.Name(), Clamp01(volume), pitch);
}

// An empty clip is the way to stop the music.
void Mixer::PlayTrack(const AudioClip& clip) {
    if (clip)
        Speaker().PlayTrack(clip.Name());
    else
        Speaker().StopTrack();
}

void Mixer::SetTrackVolume(float volume) {
    levels->trackVolume = Clamp01(volume);
    ApplyLevels();
}
