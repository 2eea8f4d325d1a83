#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioAsset;
class AudioSource;

namespace ostrel {

/// Plays the game's effects, every one that it is asked for, and holds the two switches of the mixer.
class SoundManager final : public Component {
public:
    struct Sound {
        void Fields(FieldList& fields);

        std::string name;
        AudioClip clip;
    };

    static inline Ref<SoundManager> Instance;

    void Fields(FieldList& fields) override;

    /// `ShotSFX` on the instance; nothing where there is none.
    static void Shot(const AudioClip& clip, float volume = 1, float pitch = 1);
    static void Shot(std::string_view name, float volume = 1, float pitch = 1);

    /// The volume and the pitch stay set on the effect source. An unknown name does nothing.
    void ShotSFX(const AudioClip& clip, float volume = 1, float pitch = 1);
    void ShotSFX(std::string_view name, int index = 0, float volume = 1, float pitch = 1);

    /// For the sound bindings of board objects: `value` is the volume.
    void ShotSFX(std::string_view key, std::string_view name, int index, float value);

    /// No clip for an unknown name.
    AudioClip TryGetAudioClip(std::string_view name) const;

    /// In dB: 0 is on, and `Mixer::offDecibels` off. Each keeps the value it last set.
    void SetMusicVolume(float decibels);
    void SetEffectVolume(float decibels);
    float MusicVolume() const { return _musicVolume; }
    float EffectVolume() const { return _effectVolume; }

private:
    void OnConstruct() override { Instance = this; }

    Ref<AudioSource> sfx;
    Ref<AudioAsset> audioAsset;
    float _musicVolume = 0;
    float _effectVolume = 0;
};

}  // namespace ostrel
