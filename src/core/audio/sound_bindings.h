#pragma once

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_clip.h"

/// Makes the button on its object click.
class ButtonSound final : public Component {
    void OnStart() override;
};

namespace ostrel {

/// Answers the markers "PlaySFX" and "PlaySFXWithClip" of the clip player on its object.
class SoundAnimationEvent final : public Component, public IClipListener {
public:
    void OnClipEvent(const ClipEvent& event) override;

    void PlaySFX(std::string_view name) const;

    /// On the audio source of this object.
    void PlaySFXWithClip(const AudioClip& clip) const;
};

}  // namespace ostrel
