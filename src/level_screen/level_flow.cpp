/*
 * Remembers the component registered as the level flow and hands it out as ILevelFlow, or null
 * when none fits.
 */
#include "level_screen/level_flow.h"

#include "engine/base/per_run.h"
#include "rules/session/session_info.h"

namespace {
PerRun<Ref<Component>> registered;
}

ILevelFlow* ILevelFlow::Get() {
    return dynamic_cast<ILevelFlow*>((*registered).Get());
}

void ILevelFlow::Register(Component& flow) {
    *registered = flow;
}

int RunningLevel() {
    return SessionInfo::current ? SessionInfo::current->level() : 0;
}
