/*
 * Reads the level number from the current session, or 0 without one.
 */
#include "shell/flow/running_level.h"

#include "rules/session/session_info.h"

int RunningLevel() {
    return SessionInfo::current ? SessionInfo::current->level() : 0;
}
