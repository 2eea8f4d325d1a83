#include "platform/storage/sqlite_prefs_store.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/base/log.h"

namespace {

struct SqliteError : std::runtime_error {
    SqliteError(int code, const std::string& message) : runtime_error(message), code(code) {}

    /// The connection's latest failure.
    explicit SqliteError(sqlite3* database) : SqliteError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    /// Whether the circumstances are at fault rather than the file, which must then be left where it is.
    bool IsPassing() const {
        return code == SQLITE_BUSY || code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_NOMEM ||
               code == SQLITE_READONLY;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &handle, nullptr) != SQLITE_OK) throw SqliteError(database);
    }
    ~Statement() { sqlite3_finalize(handle); }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(handle, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(handle, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : std::string();
    }

    PrefValue Value(int column) const {
        const int type = sqlite3_column_type(handle, column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(handle, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(handle, column));
        return Text(column);
    }

private:
    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

void Run(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError(database);
}

void Apply(sqlite3* database, const std::string& key, const std::optional<PrefValue>& value) {
    Statement statement(database, value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"
                                        : "DELETE FROM prefs WHERE key = ?1");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
    statement.Step();
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& folder)
    : lock(folder), file(std::filesystem::absolute(folder) / "preferences.db"), database(nullptr, sqlite3_close) {
    for (bool fresh = !std::filesystem::exists(file);; fresh = true) {
        try {
            Open();
            return;
        } catch (const SqliteError& error) {
            if (fresh || error.IsPassing()) {
                throw std::runtime_error(fmt::format(
                    "The profile in {} cannot be kept ({}). Let the game write there and make room, or choose "
                    "another folder with --profile DIR.",
                    folder, error.what()));
            }
            MoveAside(error.what());
        }
    }
}

void SqlitePrefsStore::Open() {
    // A profile that can be read but not written would let the player play on, and lose all that follows.
    const std::string folder = std::filesystem::path(file).parent_path();
    for (const std::string& path : {folder, file, file + "-wal", file + "-shm"})
        if (access(path.c_str(), W_OK) != 0 && errno != ENOENT)
            throw SqliteError(SQLITE_READONLY, fmt::format("{}: {}", path, std::strerror(errno)));

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) throw SqliteError(opened);
    // Another program that reads the profile (a backup, a player's own tool) holds its lock for a moment: a write waits
    // for it rather than fail and lose what the game meant to keep.
    sqlite3_busy_timeout(opened, busyWaitMilliseconds);

    // Every page is read before the first write, so that a damaged file is kept exactly as it was found.
    if (Statement check(opened, "PRAGMA quick_check"); !check.Step() || check.Text(0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "the file is damaged");
    }
    Run(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); SELECT key, value FROM prefs");
    // The game flushes in the middle of play. With a write-ahead log that is atomic without waiting for the disk.
    Run(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void SqlitePrefsStore::MoveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    database.reset();
    std::string aside = file + ".unreadable";
    for (int copy = 2; fs::exists(aside); ++copy) aside = file + ".unreadable-" + std::to_string(copy);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    Log::Warning("The preferences cannot be read ({}). They are kept as {}, and the game starts afresh.", reason,
                 aside);
}

PrefValues SqlitePrefsStore::Read() {
    PrefValues values;
    Statement rows(database.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void SqlitePrefsStore::Write(const PrefChanges& changes) {
    try {
        Transact(changes);
    } catch (const SqliteError& error) {
        if (error.code != SQLITE_FULL && error.code != SQLITE_IOERR) throw;
        // The write-ahead log grows until it is folded into the file, after which it is written again from its
        // start. On a full disk, folding it now lets the write reuse the room that the log already holds.
        Run(database.get(), "PRAGMA wal_checkpoint(RESTART)");
        Transact(changes);
    }
}

void SqlitePrefsStore::Transact(const PrefChanges& changes) {
    Run(database.get(), "BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) Apply(database.get(), key, value);
        Run(database.get(), "COMMIT");
    } catch (...) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
