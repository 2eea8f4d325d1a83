/*
 * Checks sound names against a per-run listing of the audio files and hands out handles that hold
 * only the name.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/data/resources.h"

namespace {

struct Library {
    std::vector<std::string> files = Resources::List("audio", ".ogg");
};

PerRun<Library> library;

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    // The search relies on a sorted listing of full paths: "board/crush" is looked up as
    // "audio/board/crush.ogg".
    if (std::binary_search(library->files.begin(), library->files.end(), "audio/" + std::string(name) + ".ogg"))
        clip.name = name;
    return clip;
}

AudioClip AudioClip::Named(std::string_view name) {
    if (AudioClip clip = Find(name)) return clip;
    throw std::invalid_argument("There is no sound \"" + std::string(name) + '"');
}
