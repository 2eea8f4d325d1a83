#pragma once

#include <string>

#include "engine/platform.h"

/// The game's data as a folder on disk.
class DataFolder final : public DataFiles {
public:
    /// Throws, with a sentence for the player, when there is no such folder or it holds no built data.
    explicit DataFolder(std::string path);

    /// Where the data of the running program are: beside it in a build, in "../share/ombrelia" once installed.
    static std::string DefaultPath();

    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    std::string root;
};
