#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

struct DataNode;

/// The templates of `data/templates`: inert trees to make copies of with `Instantiate`.
/// Each is built at its first use; a mistake in its file is thrown then, as a `DataError`.
namespace Templates {

/// Throws for an unknown name.
SceneObject& Get(const std::string& name);

bool Exists(const std::string& name);

/// Of all templates, in the order of their files.
std::vector<std::string> Names();

/// The element that defines a template, for those that extend it. Throws for an unknown name.
const DataNode& Source(const std::string& name);

/// Adds the templates of a text that is no file of the game: for tests and tools.
void Define(const std::string& xml, const std::string& fileName);

/// Destroys all that were built. The application does this as it ends.
void Forget();

}  // namespace Templates
