// A language's file of phrases.

#include "engine.h"
#include "engine/data/data_node.h"
#include "shell/localization/localization_assistant.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only DataError counts as a refusal of bad phrases. Any other exception leaves the function
    // uncaught and ends the run as a fault.
    try {
        (void)LocalizationAssistant::Parse(AsText(data, size), "languages/Fuzzed.xml");
    } catch (const DataError&) {
    }
    return 0;
}
