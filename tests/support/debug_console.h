#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"

/// A machine that runs the game as a debug build, which has a debug console.
HeadlessPlatform DebugBuild();

/// The console's lines, shown or folded away, each as "name: text".
std::vector<std::string> ConsoleLines();
