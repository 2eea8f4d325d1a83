#pragma once

#include <optional>
#include <string>
#include <vector>

/// The files shipped with the game. No path leads out of the data folder.
namespace Resources {

/// A file by its path in the data folder, such as "scenes/Logo.xml".
std::optional<std::string> Read(const std::string& file);

/// The files in and below a folder whose names end so, sorted.
std::vector<std::string> List(const std::string& folder, const std::string& ending);

/// A text resource by the name that the game knows it by: "Levels/level_1" is the file "levels/level_1.xml".
std::optional<std::string> Text(const std::string& name);

/// The names of a folder's text resources without the folder, sorted: "English" for "Languages".
std::vector<std::string> TextNames(const std::string& folder);

/// Lays a file over the data folder for the rest of this run: for tests and tools.
void Provide(const std::string& file, std::string content);

}  // namespace Resources
