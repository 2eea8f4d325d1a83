/*
 * Turns text into a `SoundName` once the `AudioAsset` of a template has found it; empty text
 * passes without a look-up.
 */
#include "core/audio/sound_name.h"

#include "core/audio/audio_asset.h"
#include "engine/data/parse.h"
#include "engine/data/templates.h"

SoundName FieldCodec<SoundName>::Parse(std::string_view text) {
    if (!text.empty() && !Templates::Get("AudioAsset").GetComponent<AudioAsset>()->Find(text))
        ThrowUnexpected(text, "a sound of data/audio or of the template AudioAsset");
    return {std::string(text)};
}
