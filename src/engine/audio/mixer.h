#pragma once

#include "engine/audio/audio_clip.h"

/// Everything that is heard passes one of two channels: the looping track, or the one-shots.
namespace Mixer {

enum class Channel { Music, Effects };

/// At this level and below a channel is quite silent.
inline constexpr float offDecibels = -80;

/// 0 dB leaves a channel as it is. Also applies to what is already sounding.
void SetDecibels(Channel channel, float decibels);
float Decibels(Channel channel);

// For `AudioSource`. Volumes are linear, 0..1.

void PlayShot(const AudioClip& clip, float volume, float pitch);

/// Replaces the track; no clip stops it.
void PlayTrack(const AudioClip& clip);
void SetTrackVolume(float volume);

}  // namespace Mixer
