#pragma once

#include <string_view>

#include "engine/base/object.h"

class CurrentUser;

/// The profile's place in the preferences: one XML text, and its checksum beside it.
struct UserUtils {
    static constexpr std::string_view userSaveKey = "currentUser";
    static constexpr std::string_view userCheckSumKey = "currentUser@";

    static void WriteProfileOnDevice(const CurrentUser& profile);
    /// As `WriteProfileOnDevice`, but leaves the write to the next flush, so that it goes with what else is stored.
    static void StoreProfile(const CurrentUser& profile);

    /// A new player's profile when none is stored, or the stored one is damaged or was edited.
    static Pin<CurrentUser> ReadProfileFromDevice();

    static void RemoveProfileFromDevice();
};
