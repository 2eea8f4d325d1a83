/*
 * Saves the profile as text with a checksum, and on reading works the checksum out again before it
 * parses anything.
 */
#include "shell/profile/user_utils.h"

#include <pugixml.hpp>

#include "core/utils/text.h"
#include "engine/prefs/prefs.h"
#include "shell/profile/current_user.h"

void UserUtils::WriteProfileOnDevice(const CurrentUser& profile) {
    StoreProfile(profile);
    Prefs::Flush();
}

void UserUtils::StoreProfile(const CurrentUser& profile) {
    const std::string text = profile.Serialize();
    Prefs::SetString(userSaveKey, text);
    // Taken over the very string that was stored, because reading repeats the sum on that text.
    Prefs::SetString(userCheckSumKey, Utils::CheckSumText(text));
}

Pin<CurrentUser> UserUtils::ReadProfileFromDevice() {
    const std::string text = Prefs::GetString(userSaveKey);
    pugi::xml_document document;
    if (Prefs::GetString(userCheckSumKey) != Utils::CheckSumText(text) || !document.load_string(text.c_str()))
        return Pin<CurrentUser>::Make();
    return CurrentUser::Deserialize(document.document_element());
}

void UserUtils::RemoveProfileFromDevice() {
    // Both entries go together, since reading compares one with the other.
    Prefs::Delete(userSaveKey);
    Prefs::Delete(userCheckSumKey);
}
