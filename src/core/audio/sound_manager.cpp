/*
 * Plays effects through one shared audio source and hands volumes in decibels to the mixer. The
 * static calls forward to the instance if there is one. A name is first resolved to a clip through
 * the audio asset, and every route ends in the clip overload of `ShotSFX`.
 */
#include "core/audio/sound_manager.h"

#include "core/audio/audio_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"

namespace ostrel {

void SoundManager::Sound::Fields(FieldList& fields) {
    fields("name", name)("clip", clip);
}

void SoundManager::Fields(FieldList& fields) {
    fields("sfx", sfx)("audioAsset", audioAsset);
}

void SoundManager::Shot(const AudioClip& clip, float volume, float pitch) {
    if (Instance) Instance->ShotSFX(clip, volume, pitch);
}

void SoundManager::Shot(std::string_view name, float volume, float pitch) {
    if (Instance) Instance->ShotSFX(name, 0, volume, pitch);
}

void SoundManager::ShotSFX(const AudioClip& clip, float volume, float pitch) {
    // Both values are set before each effect, since the shared source would otherwise still carry
    // those of the previous one.
    sfx->SetVolume(volume);
    sfx->pitch = pitch;
    sfx->PlayOneShot(clip);
}

void SoundManager::ShotSFX(std::string_view name, int /*index*/, float volume, float pitch) {
    // A name without a clip is logged, unless it is blank: two spaces trim to nothing and stay
    // silent.
    if (const AudioClip clip = TryGetAudioClip(name))
        ShotSFX(clip, volume, pitch);
    else if (!Trimmed(name).empty())
        Log::Error("There is no sound \"{}\"", name);
}

void SoundManager::ShotSFX(std::string_view /*key*/, std::string_view name, int index, float value) {
    // `value` lands in the volume parameter, and the pitch falls back to 1.
    if (!Trimmed(name).empty()) ShotSFX(name, index, value);
}

AudioClip SoundManager::TryGetAudioClip(std::string_view name) const {
    return audioAsset->Find(name);
}

void SoundManager::SetMusicVolume(float decibels) {
    _musicVolume = decibels;
    Mixer::SetDecibels(Mixer::Channel::Music, decibels);
}

void SoundManager::SetEffectVolume(float decibels) {
    _effectVolume = decibels;
    Mixer::SetDecibels(Mixer::Channel::Effects, decibels);
}

}  // namespace ostrel
