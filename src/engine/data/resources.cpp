/*
 * Finds data files by path, looking first among those laid over the folder by `Provide` and then
 * asking the platform. `Text` and `TextNames` translate between the game's resource names and file
 * paths on top of `Read` and `List`. The laid-over files are held per run.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <cctype>

#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/platform.h"

namespace Resources {
namespace {

PerRun<OrderedMap<std::string, std::string>> provided;

const std::string textEnding = ".xml";

bool StaysInside(const std::string& path) {
    // The added slashes let one search find ".." as a whole step anywhere: "../a" becomes "/../a/"
    // and is refused, while "a..b" passes.
    return !path.starts_with('/') && ("/" + path + "/").find("/../") == std::string::npos;
}

std::string WithSmallInitial(std::string folder) {
    // `tolower` is undefined for negative values, which a plain `char` may hold.
    if (!folder.empty()) folder[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(folder[0])));
    return folder;
}

}  // namespace

std::optional<std::string> Read(const std::string& file) {
    if (const std::string* content = provided->find(file)) return *content;
    return StaysInside(file) ? Platform::Current().files->Read(file) : std::nullopt;
}

std::vector<std::string> List(const std::string& folder, const std::string& ending) {
    if (!StaysInside(folder)) return {};
    std::vector<std::string> files = Platform::Current().files->List(folder);
    // A provided file that replaces an existing one is already in the list and must not appear
    // twice.
    for (const auto& [file, content] : *provided)
        if (file.starts_with(folder + "/") && std::ranges::count(files, file) == 0) files.push_back(file);
    std::erase_if(files, [&](const std::string& file) { return !file.ends_with(ending); });
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> Text(const std::string& name) {
    const bool hasFolder = name.find('/') != std::string::npos;
    return Read((hasFolder ? WithSmallInitial(name) : name) + textEnding);
}

std::vector<std::string> TextNames(const std::string& folder) {
    std::vector<std::string> names = List(WithSmallInitial(folder), textEnding);
    for (std::string& name : names) {
        // Lowering the initial keeps the length, so the caller's folder still measures the prefix:
        // "languages/English.xml" loses 10 characters, then the 4 of the ending.
        name.erase(0, folder.size() + 1);
        name.resize(name.size() - textEnding.size());
    }
    return names;
}

void Provide(const std::string& file, std::string content) {
    (*provided)[file] = std::move(content);
}

}  // namespace Resources
