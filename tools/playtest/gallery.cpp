/*
 * Plays each script on a new game at each size, with a Gallery record set on the driver, from
 * which the loop then takes the counts and faults. A PlayFailure ends only the script that it came
 * from, while a script that cannot be opened ends the whole run.
 */
#include "playtest/gallery.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "app/start_up.h"
#include "playtest/script.h"

int RunGallery(const PlayOptions& options, const GalleryOptions& gallery, std::ostream& out) {
    int screens = 0;
    int faults = 0;
    for (const std::string& size : gallery.sizes) {
        PlayOptions sized = options;
        sized.size = ParseScreenSize(size);
        const std::string folder = gallery.folder + "/" + size;
        std::filesystem::create_directories(folder);
        for (const std::string& file : gallery.files) {
            std::ifstream script(file);
            if (!script) throw PlayFailure("cannot read " + file);
            // Declared outside the try, so that the screens and faults gathered before a script
            // broke off can still be counted; it stays empty when the game fails to start.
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
                for (const auto& fault : game->gallery->faults) out << size << " " << fault << '\n';
                faults += static_cast<int>(game->gallery->faults.size());
            }
            if (!broke.empty()) {
                out << size << " " << broke << '\n';
                ++faults;
            }
        }
    }
    out << fmt::format("gallery: {} screens in {}, {} faults\n", screens, gallery.folder, faults) << std::flush;
    return faults;
}
