#pragma once

#include <string>

/// The loudspeaker: any number of overlapping one-shots, and one looping track. Clips go by their name under the
/// data folder's audio/, without extension. Gains are linear, 0..1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// A pitch of 2 is an octave up and twice as fast.
    virtual void PlayShot(const std::string& clip, float gain, float pitch) = 0;

    /// Applies on top of each one-shot's own gain, also to those that are sounding.
    virtual void SetShotsGain(float gain) = 0;

    /// Replaces the track that is playing.
    virtual void PlayTrack(const std::string& clip) = 0;
    virtual void StopTrack() = 0;
    virtual void SetTrackGain(float gain) = 0;
};
