/*
 * Loads clip files on first use and hands out shared handles to their clips. Named and ClipSet
 * both go through InFile, which reads a file once and then answers from `files`. A handle may be
 * empty, and the accessors here answer for that case too.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/animation/clip_data.h"
#include "engine/base/per_run.h"
#include "engine/data/parse.h"
#include "engine/data/resources.h"

namespace {
// Keeping one ClipData for each clip also makes handles from separate lookups equal, since their
// comparison is one of pointers.
PerRun<std::unordered_map<std::string, std::vector<AnimationClip>>> files;
}

AnimationClip AnimationClip::Named(std::string_view id) {
    const size_t slash = id.rfind('/');
    if (slash == std::string_view::npos) ThrowUnexpected(id, "a clip with its file, such as \"chips/Awake\"");
    for (const AnimationClip& clip : InFile(id.substr(0, slash)))
        if (clip.Name() == id.substr(slash + 1)) return clip;
    throw std::invalid_argument(fmt::format("there is no clip \"{}\"", id));
}

const std::vector<AnimationClip>& AnimationClip::InFile(std::string_view file) {
    const std::string key(file);
    if (const auto known = files->find(key); known != files->end()) return known->second;
    if (!Resources::Read(ClipFilePath(file)))
        throw std::invalid_argument(fmt::format("there is no clip file \"{}\"", file));

    std::vector<AnimationClip> clips;
    for (ClipData& clip : ReadClipFile(key)) clips.emplace_back(std::make_shared<const ClipData>(std::move(clip)));
    // Stored only after the whole file has been read, so a file that throws leaves no entry
    // behind.
    return (*files)[key] = std::move(clips);
}

const std::string& AnimationClip::Name() const {
    static const std::string nameless;
    return data ? data->name : nameless;
}

float AnimationClip::Length() const {
    return data ? data->length : 0;
}

AnimationClip AnimationClip::Next() const {
    // Looked up by name on demand, so clips may lead on to each other in a circle without owning
    // one another.
    return data && !data->next.empty() ? Named(data->file + "/" + data->next) : AnimationClip();
}

ClipSet::ClipSet(std::string_view names) {
    std::vector<AnimationClip> all;
    for (const std::string_view name : Split(names, ", \n")) {
        // A name with a slash may also be a file in a subfolder, and such a file wins over a
        // single clip.
        if (name.find('/') != std::string_view::npos && !Resources::Read(ClipFilePath(name))) {
            all.push_back(AnimationClip::Named(name));
        } else {
            const auto& inFile = AnimationClip::InFile(name);
            all.insert(all.end(), inFile.begin(), inFile.end());
        }
    }
    clips = std::make_shared<const std::vector<AnimationClip>>(std::move(all));
}

const std::vector<AnimationClip>& ClipSet::All() const {
    static const std::vector<AnimationClip> none;
    return clips ? *clips : none;
}
