#include "playtest/gallery.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "app/start_up.h"
#include "playtest/script.h"

namespace {

std::vector<std::string> KnownFaults(const std::string& file) {
    std::vector<std::string> known;
    if (file.empty()) return known;
    std::ifstream lines(file);
    if (!lines) throw PlayFailure("cannot read " + file);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != '#') known.push_back(line);
    return known;
}

}  // namespace

int RunGallery(const PlayOptions& options, const GalleryOptions& gallery, std::ostream& out) {
    const std::vector<std::string> known = KnownFaults(gallery.known);
    std::vector<bool> isMet(known.size());
    int screens = 0;
    int faults = 0;
    int knownFaults = 0;
    const auto tell = [&](const std::string& fault) {
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (fault.find(known[i]) == std::string::npos) continue;
            isMet[i] = true;
            ++knownFaults;
            out << "known: " << fault << '\n';
            return;
        }
        out << fault << '\n';
        ++faults;
    };
    for (const std::string& size : gallery.sizes) {
        PlayOptions sized = options;
        sized.size = ParseScreenSize(size);
        const std::string folder = gallery.folder + "/" + size;
        std::filesystem::create_directories(folder);
        for (const std::string& file : gallery.files) {
            std::ifstream script(file);
            if (!script) throw PlayFailure("cannot read " + file);
            std::optional<GameDriver> game;
            std::string broke;
            try {
                game.emplace(sized);
                game->gallery = GameDriver::Gallery{folder};
                RunScript(*game, script, file, out);
                game->Quit();
            } catch (const PlayFailure& failure) {
                broke = failure.what();
            }
            if (game && game->gallery) {
                screens += game->gallery->screens;
                for (const auto& fault : game->gallery->faults) tell(size + " " + fault);
            }
            if (!broke.empty()) {
                out << size << " " << broke << '\n';
                ++faults;
            }
        }
    }
    for (std::size_t i = 0; i < known.size(); ++i)
        if (!isMet[i]) out << "no longer found, so take it off the known faults: " << known[i] << '\n';
    out << fmt::format("gallery: {} screens in {}, {} faults, {} known\n", screens, gallery.folder, faults, knownFaults)
        << std::flush;
    return faults;
}
