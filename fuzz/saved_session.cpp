// A level saved in mid-play, read back and resumed on the board.

#include "board/level/xml_reading.h"
#include "engine.h"
#include "engine/scene/scenes.h"
#include "rules/project.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartEngine();
    Scenes::Load("Playfield");
    RunFrames(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<SessionInfo> session;
    try {
        session = SessionInfo::FromXml(AsText(data, size));
    } catch (const LevelError&) {
        return 0;
    }
    // Whatever reads must also play: a second of it, then back to no level.
    SessionAssistant::main->StartSession(std::move(session));
    RunFrames(60);
    SessionAssistant::main->Quit();
    Project::ClearDelegates();
    RunFrames(2);
    return 0;
}
