#pragma once

#include "core/audio/audio_assistant.h"
#include "core/audio/sound_manager.h"

/// The table of `ostrel::SoundManager`, kept as a template.
class AudioAsset final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The clip of the first entry of `list` with exactly that name, else the clip so named itself, else none.
    AudioClip Find(std::string_view name) const;

    std::vector<AudioAssistant::MusicTrack> musics;
    std::vector<AudioAssistant::Sound> sounds;
    std::vector<ostrel::SoundManager::Sound> list;
};
