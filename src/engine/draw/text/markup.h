#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/text/text_layout.h"

/// The letters and inline pictures of a UTF-8 text, each with its size and colour but not yet with its place.
std::vector<TextLayout::Mark> ReadMarks(std::string_view text, const TextStyle& style);
