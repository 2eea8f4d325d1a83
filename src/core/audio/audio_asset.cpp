/*
 * Holds audio tables as data and looks up clips by name, its own list before the general lookup.
 */
#include "core/audio/audio_asset.h"

#include "engine/data/fields.h"

void AudioAsset::Fields(FieldList& fields) {
    fields("musics", musics)("sounds", sounds)("list", list);
}

AudioClip AudioAsset::Find(std::string_view name) const {
    for (const auto& sound : list)
        if (sound.name == name) return sound.clip;
    return AudioClip::Find(name);
}
