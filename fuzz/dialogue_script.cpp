// The steps of a level's tutorial, as its level file carries them.

#include <pugixml.hpp>

#include "board/level/level_extension.h"
#include "engine.h"
#include "level_screen/tutorial/dialogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ILevelExtension::LevelExtensionInfo info;
    // The text has to land in info itself, since GetActionList below is given nothing else to read
    // the steps from.
    Dialogue::GetActionParameter(info).Text = std::string(AsText(data, size));
    for (const auto& action : Dialogue::GetActionList(info)) {
        // A new document for each action keeps its XML apart from that of the action before.
        pugi::xml_document written;
        ActionInfo::ToXML(*action, written.append_child("actions"));
        (void)action->ToString();
    }
    return 0;
}
