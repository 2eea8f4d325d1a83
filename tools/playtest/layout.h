#pragma once

#include <string>
#include <vector>

class GameDriver;

/// What a player would find wrong with the screen as it stands now, judged on the UI's own rectangles: a text that
/// does not fit its box or is too small to read, a button partly off the screen or under another button, a popup that
/// leaves the screen or covers the advert banner or the counters. One line for each fault; none when all is well.
std::vector<std::string> LayoutFaults(const GameDriver& game);

/// The smallest letters that count as readable, in screen pixels.
inline constexpr float smallestReadablePixels = 12;
