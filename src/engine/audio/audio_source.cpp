/*
 * Passes one-shots and a looping clip on to the mixer, with one reference shared by all sources to
 * tell which of them owns the loop.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/data/fields.h"

namespace {
Ref<AudioSource> looping;
}

void AudioSource::Fields(FieldList& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) const {
    Mixer::PlayShot(shot, volume * volumeScale, pitch);
}

void AudioSource::SetClip(const AudioClip& next) {
    if (next != clip) Stop();
    clip = next;
}

void AudioSource::Play() {
    if (!clip) return;
    // Taking over the reference is enough to make the former source count as stopped, so its later
    // Stop leaves this track alone.
    looping = this;
    // Comes first, so that the track does not start at the former source's volume.
    Mixer::SetTrackVolume(volume);
    Mixer::PlayTrack(clip);
}

void AudioSource::Stop() const {
    if (!IsPlaying()) return;
    looping = {};
    Mixer::PlayTrack({});
}

bool AudioSource::IsPlaying() const {
    return looping.Get() == this;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (IsPlaying()) Mixer::SetTrackVolume(volume);
}
