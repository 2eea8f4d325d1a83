/*
 * Drives the store against real files and checks what is kept after normal use, contention,
 * damage, lack of room, lost permissions and a killed writer. Results are mostly read back through
 * a newly opened store, so that they come from the disk. A folder admits one open store at a time,
 * so a test closes the first, by a block or a temporary, before it opens the next.
 */
#include "platform/storage/sqlite_prefs_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

using namespace std::string_literals;

// The folder is also cleared up front, as a crashed run may have left one under the same process
// id. It must stay declared before the file path built from it.
class SqlitePrefs : public testing::Test {
protected:
    SqlitePrefs() { std::filesystem::remove_all(folder); }
    ~SqlitePrefs() override { std::filesystem::remove_all(folder); }

    static std::string Bytes(const std::string& path) {
        return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    }

    const std::string folder = testing::TempDir() + "ombrelia-prefs-" + std::to_string(getpid());
    const std::string file = folder + "/preferences.db";
};

TEST_F(SqlitePrefs, KeepsEachValueWithItsType) {
    // The awkward values are a whole float that must not return as an integer, digits that must
    // stay text, and a string whose zero byte survives only through the s suffix.
    const PrefValues values{{"int", -7},       {"float", 1.0f}, {"fraction", 0.1f},
                            {"digits", "007"}, {"empty", ""},   {"'); DROP TABLE prefs; --", "a\0\xff\n"s}};
    {
        SqlitePrefsStore store(folder);
        store.Write({{"gone", 1}, {"int", "replaced"}});
        PrefChanges changes(values.begin(), values.end());
        changes["gone"] = std::nullopt;
        store.Write(changes);
    }
    EXPECT_EQ(SqlitePrefsStore(folder).Read(), values);
}

TEST_F(SqlitePrefs, RefusesASecondCopyOfTheGame) {
    const SqlitePrefsStore first(folder);
    EXPECT_THAT([&] { SqlitePrefsStore second(folder); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(SqlitePrefs, WaitsForAnotherProgramThatHoldsTheFileForAMoment) {
    {
        SqlitePrefsStore store(folder);
        store.Write({{"before", 1}});
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        // Takes the write lock through a second connection, so the store's write can succeed only
        // by waiting out the 300 ms.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        EXPECT_NO_THROW(store.Write({{"after", 2}}));
        release.join();
        sqlite3_close(other);
    }
    EXPECT_EQ(SqlitePrefsStore(folder).Read(), (PrefValues{{"before", 1}, {"after", 2}}));
}

TEST_F(SqlitePrefs, MovesEveryUnreadableFileAsideUntouched) {
    SqlitePrefsStore(folder).Write({{"profile", std::string(50'000, 'x')}});
    const std::string sound = Bytes(file);
    // Order matters, as the suffixes count up with each file moved. The second case cuts a sound
    // database in half; the third keeps its first 4,096 bytes, header included, and overwrites the
    // rest.
    const std::pair<std::string, std::string> cases[] = {
        {".unreadable", "This was never a database, and it is long enough to be mistaken for one."},
        {".unreadable-2", sound.substr(0, sound.size() / 2)},
        {".unreadable-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f')}};

    for (const auto& [suffix, bytes] : cases) {
        std::ofstream(file) << bytes;
        SqlitePrefsStore store(folder);
        EXPECT_TRUE(store.Read().empty()) << suffix;
        store.Write({{"fresh", 1}});
    }
    for (const auto& [suffix, bytes] : cases) EXPECT_TRUE(Bytes(file + suffix) == bytes) << suffix;
}

/// Several pages long, so that a write can be cut in the middle.
std::string TextOf(int flush) {
    // The number tells apart flushes that share a letter: 1 and 27 both give b.
    return std::string(30'000, static_cast<char>('a' + flush % 26)) + std::to_string(flush);
}

/// Files may grow to no more than so many bytes while it lasts.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        // Without this the signal would end the process; ignored, it lets the write fail with an
        // error. Only the soft limit is lowered, so the destructor may raise it again.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

TEST_F(SqlitePrefs, StoresNothingOfAWriteThatRunsOutOfRoom) {
    SqlitePrefsStore store(folder);
    const PrefChanges changes{{"checksum", 1}, {"text", std::string(500'000, 'x')}};

    {
        const FileSizeLimit tight(100'000);
        EXPECT_THROW(store.Write(changes), std::runtime_error);
    }

    EXPECT_TRUE(store.Read().empty());
    store.Write(changes);
    EXPECT_EQ(store.Read().size(), 2u);
}

TEST_F(SqlitePrefs, MakesRoomOnAFullDiskByFoldingItsLogIntoTheFile) {
    SqlitePrefsStore store(folder);
    for (int flush = 0; flush < 20; ++flush) store.Write({{"text", TextOf(flush)}});
    // The log is already longer than the limit set next, so a write that merely appended to it
    // would fail.
    ASSERT_GT(std::filesystem::file_size(file + "-wal"), 300'000u);
    {
        const FileSizeLimit tight(300'000);
        EXPECT_NO_THROW(store.Write({{"text", TextOf(99)}}));
    }
    EXPECT_TRUE(std::get<std::string>(store.Read().at("text")) == TextOf(99));
}

TEST_F(SqlitePrefs, RefusesAProfileThatCannotBeWrittenAndLeavesItAsItWas) {
    // The owner of everything can write anywhere, whatever the modes say.
    if (geteuid() == 0) GTEST_SKIP() << "run as an ordinary user";
    namespace fs = std::filesystem;
    SqlitePrefsStore(folder).Write({{"won", 12}});
    const std::string kept = Bytes(file);

    const std::pair<std::string, fs::perms> cases[] = {{file, fs::perms::owner_read},
                                                       {folder, fs::perms::owner_read | fs::perms::owner_exec}};
    for (const auto& [path, mode] : cases) {
        const fs::perms usual = fs::status(path).permissions();
        fs::permissions(path, mode);
        EXPECT_THAT([&] { SqlitePrefsStore{folder}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be kept")))
            << path;
        // The mode goes back before the next case, which must fail for its own reason, and so that
        // the fixture can delete the folder.
        fs::permissions(path, usual);
        EXPECT_TRUE(Bytes(file) == kept) << path;
        EXPECT_FALSE(fs::exists(file + ".unreadable")) << path;
    }
    EXPECT_EQ(SqlitePrefsStore(folder).Read(), (PrefValues{{"won", 12}}));
}

[[noreturn]] void WriteUntilKilled(const std::string& folder, int flush, int started) {
    SqlitePrefsStore store(folder);
    // Closing the pipe only once the store is open tells the parent that writing is about to
    // start.
    close(started);
    while (true) {
        ++flush;
        store.Write({{"flush", flush}, {"text", TextOf(flush)}});
    }
}

TEST_F(SqlitePrefs, HoldsOneWholeFlushWheneverItsWriterIsKilled) {
    SqlitePrefsStore(folder).Write({{"flush", 0}, {"text", TextOf(0)}});
    std::mt19937 chance(1);
    int flush = 0;
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(folder, flush, started[1]);

        // The parent's own copy of the write end must go, or the read below would wait forever
        // instead of meeting the end of the stream.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(chance() % 10'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const PrefValues values = SqlitePrefsStore(folder).Read();
        // The kill may land before or after a commit, so the number may stand still but must not
        // go back. A text from another number would mean that half a flush was kept.
        ASSERT_GE(std::get<int>(values.at("flush")), flush);
        flush = std::get<int>(values.at("flush"));
        ASSERT_TRUE(std::get<std::string>(values.at("text")) == TextOf(flush)) << "round " << round;
    }
    EXPECT_GT(flush, 0);
}

}  // namespace
