#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The engine on a headless machine with the game's built data, started once and kept for every input of a run.
/// The warnings with which the game refuses bad input are kept quiet.
void StartEngine();

/// Runs frames of the engine that `StartEngine` made.
void RunFrames(int count);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
