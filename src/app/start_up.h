#pragma once

#include <string_view>

#include "engine/draw/device/graphics_device.h"

/// Opens the logo scene, from which the game finds its own way. The window and the playtests both begin here.
void StartGame();

/// Reads a "540x960" of the command line. Throws unless that is a size that a screen could have.
PixelSize ParseScreenSize(std::string_view text);
