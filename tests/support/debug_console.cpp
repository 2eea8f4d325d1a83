/*
 * Sets up a debug-build machine and collects the debug panel's lines, including inactive ones;
 * with no panel, as in a release build, the list is empty.
 */
#include "support/debug_console.h"

#include "engine/ui/label.h"
#include "services/debug/debug_panel.h"

HeadlessPlatform DebugBuild() {
    HeadlessPlatform machine;
    machine.device->debugBuild = true;
    return machine;
}

std::vector<std::string> ConsoleLines() {
    std::vector<std::string> lines;
    if (!DebugPanel::main) return lines;
    for (const auto& label : DebugPanel::main->logContent->GetComponentsInChildren<Label>(Search::WithInactive))
        if (label->Owner().name == "DebugLine") lines.push_back(label->text);
    return lines;
}
