#pragma once

#include <memory>

#include "engine/prefs/prefs_store.h"
#include "platform/storage/profile_folder.h"

struct sqlite3;

/// The file `preferences.db` of a profile folder. A write is one transaction.
class SqlitePrefsStore final : public PrefsStore {
public:
    /// An unreadable file is moved aside and a fresh one begun. Throws, with a message for the player, when another
    /// copy of the game uses the folder or no file can be kept there.
    explicit SqlitePrefsStore(const std::string& folder);

    PrefValues Read() override;
    void Write(const PrefChanges& changes) override;

    /// How long a write waits for another program's lock on the file before it fails.
    static constexpr int busyWaitMilliseconds = 2000;

private:
    void Open();
    void Transact(const PrefChanges& changes);
    void MoveAside(const std::string& reason);

    ProfileLock lock;
    std::string file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};
