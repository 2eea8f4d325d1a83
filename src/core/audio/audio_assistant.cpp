/*
 * Plays music on one audio source and short sounds on another. `Shot` looks a sound up and plays
 * it once, while `PlayMusic` and `MuteButton` both go through `FadeToTrack`, whose routine fades
 * the old track out and the new one in. The volumes are kept in the preferences and read from
 * there whenever they are needed.
 */
#include "core/audio/audio_assistant.h"

#include "core/utils/collections.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/data/parse.h"
#include "engine/prefs/prefs.h"

namespace {

constexpr std::string_view musicVolumeKey = "Music Volume";
constexpr std::string_view sfxVolumeKey = "SFX Volume";
constexpr std::string_view muteKey = "Mute";

// Unscaled seconds.
constexpr float mixBufferClearDelay = 0.02f;
constexpr float fadeOutTime = 0.1f;
constexpr float fadeInTime = 0.3f;

}  // namespace

void AudioAssistant::Entry::Fields(FieldList& fields) {
    fields("name", name)("path", path)("id", id);
}

void AudioAssistant::Sound::Fields(FieldList& fields) {
    Entry::Fields(fields);
    fields("clips", clips);
}

void AudioAssistant::MusicTrack::Fields(FieldList& fields) {
    Entry::Fields(fields);
    fields("track", track);
}

void AudioAssistant::Fields(FieldList& fields) {
    fields("tracks", tracks)("sounds", sounds);
}

void AudioAssistant::OnCreate() {
    // The object needs two sources, and their order matters: the first is for music, the second
    // for sounds. Both must be set before the volume calls below, which use them.
    const auto sources = Owner().GetComponents<AudioSource>();
    music = sources.at(0);
    sfx = sources.at(1);
    // This also writes the value back, so on a first run the default becomes a stored setting.
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    mute = Prefs::GetInt(muteKey) == 1;
}

void AudioAssistant::OnUpdate() {
    // The buffer is emptied at a steady beat, not a set time after each sound. At 60 frames a
    // second a frame lasts about 0.017 seconds, so that is every second frame.
    mixBufferAge += Time::UnscaledDelta();
    if (mixBufferAge < mixBufferClearDelay) return;
    mixBuffer.clear();
    mixBufferAge = 0;
}

void AudioAssistant::Shot(std::string_view name, std::optional<int> index) {
    // A name still in the buffer was played a moment ago; playing it again now would stack copies
    // of one sound.
    if (!main || !main->sfx || Utils::Has(main->mixBuffer, name)) return;
    const auto sound = main->GetSoundByName(name);
    // A blank name means that no sound is wanted, and is passed over without an error.
    if (!sound && !Trimmed(name).empty()) Log::Error("There is no sound \"{}\"", name);
    if (!sound || sound->clips.empty()) return;
    // A caller's index picks a fixed variant and must be below the number of clips.
    const int choice = index ? *index : main->chance.Range(0, static_cast<int>(sound->clips.size()));
    main->sfx->PlayOneShot(sound->clips.at(choice));
    main->mixBuffer.emplace_back(name);
}

std::optional<AudioAssistant::Sound> AudioAssistant::GetSoundByName(std::string_view fullName) const {
    for (const Sound& sound : sounds)
        if (sound.fullName() == fullName) return sound;
    // A name outside the table may still be that of a clip, which is then wrapped as a sound with
    // a single variant.
    if (const AudioClip clip = AudioClip::Find(fullName)) return Sound{{.name = clip.Name()}, {clip}};
    return std::nullopt;
}

void AudioAssistant::PlayMusic(std::string_view trackName) {
    if (trackName == currentTrack) return;
    // Silence forgets the track, or the same track could not be asked for again.
    currentTrack = trackName;
    FadeToTrack(trackName);
}

void AudioAssistant::MuteButton() {
    mute = !mute;
    Prefs::SetInt(muteKey, mute ? 1 : 0);
    Prefs::Flush();
    // Serves both ways: when muted, the routine fades out and stops; when unmuted, it brings the
    // current track back in.
    FadeToTrack(currentTrack);
}

void AudioAssistant::FadeToTrack(std::string_view trackName) {
    // Stays empty when no entry matches, which `CrossFade` takes as a wish for silence. If several
    // match, the last one wins.
    AudioClip clip;
    for (const MusicTrack& entry : tracks)
        if (entry.fullName() == trackName) clip = entry.track;
    // Two fades at once would fight over the volume, and the earlier could have the last word on the track.
    fading.Stop();
    fading = StartRoutine(CrossFade(clip));
}

Routine AudioAssistant::CrossFade(AudioClip clip) {
    // Starts from the present volume, not the full one, because an earlier fade may have been
    // stopped halfway.
    if (music->Clip()) co_await Fade(music->Volume(), 0, fadeOutTime);
    music->SetClip(clip);
    if (!clip || mute) {
        music->Stop();
        co_return;
    }
    music->SetVolume(0);
    if (!music->IsPlaying()) music->Play();
    co_await Fade(0, musicVolume() * *musicVolumeMax, fadeInTime);
    music->SetVolume(musicVolume() * *musicVolumeMax);  // which may have been changed meanwhile
}

Routine AudioAssistant::Fade(float from, float to, float seconds) {
    for (float time = 0; time < seconds; time += Time::UnscaledDelta()) {
        music->SetVolume(Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
    // The loop ends before it reaches the final value, so that is set here exactly.
    music->SetVolume(to);
}

float AudioAssistant::musicVolume() {
    return Prefs::GetFloat(musicVolumeKey, 0.5f);
}

float AudioAssistant::sfxVolume() {
    return Prefs::GetFloat(sfxVolumeKey, 1);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
    Prefs::SetFloat(musicVolumeKey, volume);
    // The setting is a share of the maximum: 0.5 with a maximum of 0.6 plays at 0.3. Only the
    // share is stored.
    music->SetVolume(volume * *musicVolumeMax);
}

void AudioAssistant::ChangeSFXVolume(float volume) {
    Prefs::SetFloat(sfxVolumeKey, volume);
    sfx->SetVolume(volume);
}
