#pragma once

#include <string>

#include "engine/platform.h"

/// Everything of a desktop but the screen, which a `Window` supplies. Throws, with a sentence for the player, when the
/// data are missing or the profile cannot be used. An empty folder name means the usual place.
Platform MakeDesktopPlatform(std::string dataFolder, std::string profileFolder);
