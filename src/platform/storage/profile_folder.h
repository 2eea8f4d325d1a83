#pragma once

#include <string>

/// `$XDG_DATA_HOME/ombrelia`, else `~/.local/share/ombrelia`. Throws when the environment names neither.
std::string DefaultProfileFolder();

/// Creates a profile folder and keeps other copies of the game out of it, until destroyed or the process dies.
class ProfileLock {
public:
    /// Throws, with a message for the player, when the folder is in use or cannot be made.
    explicit ProfileLock(const std::string& folder);
    ~ProfileLock();

    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int descriptor;
};
