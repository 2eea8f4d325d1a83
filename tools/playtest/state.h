#pragma once

#include <nlohmann/json_fwd.hpp>

class GameDriver;

/// What a player could tell of the game by looking at it.
nlohmann::ordered_json DescribeState(const GameDriver& game);
