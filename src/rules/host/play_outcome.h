#pragma once

#include <string_view>

/// How one play of a level ended. Escaped is a restart or a return to the map.
enum class PlayOutcome { Won, Failed, Escaped };

constexpr std::string_view EnumNames(PlayOutcome) {
    return "Won Failed Escaped";
}
