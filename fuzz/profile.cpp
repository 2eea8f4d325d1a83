// The player's profile as the device keeps it.

#include <pugixml.hpp>

#include "engine.h"
#include "shell/profile/current_user.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    // A profile that does not read is a fresh one; either way it must serve and write out.
    const Pin<CurrentUser> profile = CurrentUser::Deserialize(document.document_element());
    (void)profile->level();
    (void)profile->IsEmpty();
    (void)profile->Serialize();
    return 0;
}
