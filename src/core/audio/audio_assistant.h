#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"

class AudioSource;

/// Plays the music, and those effects that must not pile up. Its object has two audio sources: music, then effects.
class AudioAssistant final : public Velmora::GameCore::SceneSingleton<AudioAssistant> {
public:
    struct Entry {
        void Fields(FieldList& fields);
        std::string fullName() const { return path.empty() ? name : path + "/" + name; }

        std::string name;
        std::string path;
        int id = 0;
    };

    struct Sound : Entry {
        void Fields(FieldList& fields);

        std::vector<AudioClip> clips;
    };

    struct MusicTrack : Entry {
        void Fields(FieldList& fields);

        AudioClip track;
    };

    /// What a music volume of 1 comes to. `Project` sets it from its own tuning.
    static inline PerRun<float, 0.4f> musicVolumeMax;

    void Fields(FieldList& fields) override;

    /// Plays one of the sound's clips at random, or the one at `index`. Nothing happens when the name is unknown or
    /// has just been played, or where there is no assistant.
    static void Shot(std::string_view name, std::optional<int> index = {});

    /// The first sound of the table with that name, else the clip so named itself.
    std::optional<Sound> GetSoundByName(std::string_view fullName) const;

    /// Fades over to that track, unless it is the current one. An unknown name stops the music.
    void PlayMusic(std::string_view trackName);

    /// Stops the music, or starts it again. Remembered from run to run.
    void MuteButton();

    /// The two volumes, 0..1, are preferences.
    static float musicVolume();
    static float sfxVolume();
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);

    std::string currentTrack;
    bool mute = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FadeToTrack(std::string_view trackName);
    Routine CrossFade(AudioClip clip);
    Routine Fade(float from, float to, float seconds);

    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;

    Ref<AudioSource> music;
    Ref<AudioSource> sfx;
    RoutineHandle fading;
    RandomStream chance;
    std::vector<std::string> mixBuffer;  // the names played since it was last emptied
    float mixBufferAge = 0;
};
