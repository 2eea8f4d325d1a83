#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays one-shots on the mixer's effects channel, or loops its own clip on the music channel.
class AudioSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Overlaps whatever is sounding and plays to its end, even when this object goes. No clip does nothing.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1) const;

    const AudioClip& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip& next);

    /// Loops the clip from its start, until stopped or disabled. Only one source loops at a time: the latest.
    void Play();
    void Stop() const;
    bool IsPlaying() const;

    /// 0..1. The loop follows it; a one-shot keeps the volume that it began with.
    float Volume() const { return volume; }
    void SetVolume(float value);

    float pitch = 1;  ///< Of the one-shots.

private:
    void OnDisable() override { Stop(); }

    AudioClip clip;
    float volume = 1;
};
