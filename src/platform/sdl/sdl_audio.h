#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

/// Sound through SDL_mixer, from the Ogg files under `dataFolder`/audio. The track is streamed, and a one-shot is
/// decoded when it is first played. On a machine without a sound device the result is silent.
std::unique_ptr<AudioDevice> OpenSdlAudio(const std::string& dataFolder);
