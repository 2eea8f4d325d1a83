/*
 * Serves the game's files from one root folder on disk. The constructor rejects a root without the
 * picture index, so a wrong folder fails at startup. Read and List take paths relative to the
 * root, and a name from List can go straight to Read.
 */
#include "platform/storage/data_folder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

DataFolder::DataFolder(std::string path) : root(std::move(path)) {
    std::error_code error;
    if (!fs::is_directory(root, error)) throw std::runtime_error("The game's data folder is missing: " + root);
    if (!fs::is_regular_file(fs::path(root) / "pictures" / "index.txt", error))
        throw std::runtime_error("This folder does not hold the game's built data: " + root);
}

// For a program in /opt/game/bin the installed data are /opt/game/share/ombrelia. They are chosen
// only when no data folder lies beside the program. When neither exists the built path comes back,
// and the constructor's error then names it.
std::string DataFolder::DefaultPath() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "ombrelia";
    const fs::path built = programFolder / "data";
    return fs::is_directory(installed, error) && !fs::is_directory(built, error) ? installed : built;
}

std::optional<std::string> DataFolder::Read(const std::string& path) const {
    const fs::path file = fs::path(root) / path;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // A missing file ends here; an empty one goes on and gives an empty string, not nullopt.
    if (error) return std::nullopt;

    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

std::vector<std::string> DataFolder::List(const std::string& folder) const {
    const fs::path top = fs::path(root) / folder;
    std::vector<std::string> files;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, hence an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(top, error))
        if (entry.is_regular_file(error))
            files.push_back(folder + "/" + entry.path().lexically_relative(top).generic_string());
    return files;
}
