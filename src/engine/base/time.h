#pragma once

#include <cstdint>

/// The game's clocks, in seconds unless named otherwise. Game time is scaled and stands still within a frame.
namespace Time {

/// No frame is longer than this, however long the machine took over it.
inline constexpr float maxDelta = 0.1f;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
std::int64_t Frame();

/// A new scale holds from the next frame on.
float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Time since the start that also runs within a frame and while the game is paused.
double RealElapsed();

/// The device's date, counted from 1970, and how far its zone is ahead of UTC.
std::int64_t UtcMilliseconds();
int ZoneOffsetMinutes();

/// Begins a frame of that length, in which game time may be held still. Only the application calls this.
void Advance(float seconds, bool isHeld = false);

}  // namespace Time
