/*
 * Connects triggers to sounds: a button click goes to `AudioAssistant::Shot`, while the markers of
 * an animation clip go by name to `SoundManager` or by clip to the audio source on the same
 * object.
 */
#include "core/audio/sound_bindings.h"

#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"

void ButtonSound::OnStart() {
    GetComponent<Button>()->onClick.Add(*this, [] { AudioAssistant::Shot("UIButton"); });
}

namespace ostrel {

void SoundAnimationEvent::OnClipEvent(const ClipEvent& event) {
    if (event.name == "PlaySFX") PlaySFX(event.argument);
    if (event.name == "PlaySFXWithClip") PlaySFXWithClip(AudioClip::Find(event.argument));
}

void SoundAnimationEvent::PlaySFX(std::string_view name) const {
    SoundManager::Shot(name);
}

void SoundAnimationEvent::PlaySFXWithClip(const AudioClip& clip) const {
    // An empty clip ends here, before the audio source is even looked up.
    if (clip) GetComponent<AudioSource>()->PlayOneShot(clip);
}

}  // namespace ostrel
