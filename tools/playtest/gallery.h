#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/game_driver.h"

struct GalleryOptions {
    std::vector<std::string> files;
    std::string folder = "gallery";
    std::vector<std::string> sizes{"540x960", "540x1200", "768x1024"};
};

/// Runs each gallery script at each size, on a fresh game, and leaves the shots of its screens in the folder, one
/// folder for each size. Prints every fault that the layout check found on them; answers how many it found, a script
/// that broke off counting as one.
int RunGallery(const PlayOptions& options, const GalleryOptions& gallery, std::ostream& out);
