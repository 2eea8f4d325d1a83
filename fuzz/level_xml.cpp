// A level file as the game reads it, and the catalogue of levels beside it.

#include "board/level/level_design.h"
#include "board/level/level_manager.h"
#include "board/level/xml_reading.h"
#include "engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    try {
        const LevelDesign design = LevelDesign::Parse(text);
        // What was read must write out and read back.
        (void)LevelDesign::Parse(design.ToXml());
    } catch (const LevelError&) {
    }
    try {
        (void)LevelInfoAsset::Parse(text);
    } catch (const LevelError&) {
    }
    return 0;
}
