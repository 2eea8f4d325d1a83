#include "engine.h"

#include <cstdlib>

#include "app/types/types.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "platform/headless/headless_platform.h"

namespace {

// Made once and never ended. The fuzzer leaves a finished run by exit(), whose destructors of static values would
// tear the engine's registries down under it, and the leak checker would then blame the engine's scenes: such a run
// leaves at once instead. Faults leave by their own way, with their own status.
Application* application = nullptr;

void LeaveAtOnce() {
    std::_Exit(0);
}

}  // namespace

void StartEngine() {
    if (application) return;
    // Bad input is expected to be refused with a warning; only what is worse is shown.
    Log::PrintFrom(Log::Level::Error);
    application = new Application(HeadlessPlatform().Make(), ListComponentTypes);
    std::atexit(LeaveAtOnce);
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->Frame(1.0f / 60);
}
