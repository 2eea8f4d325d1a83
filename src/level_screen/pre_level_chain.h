#pragma once

#include <functional>

#include "engine/routines/routine.h"

/// The popups between a level's board and its first move: from level 8 on the bombs to take along, on a level that
/// brings a new booster its unlock, and then the special gift or the goals. It stops when `overtaken` answers true
/// after a wait, as when another level has started meanwhile.
Routine PreLevelChain(int level, std::function<bool()> overtaken);
