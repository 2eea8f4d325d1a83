/*
 * Overfills a small journal and checks that both its files keep to the limit while the newest line
 * survives.
 */
#include "platform/storage/file_journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(FileJournal, KeepsTheLatestLinesInTwoBoundedFiles) {
    const std::string folder = testing::TempDir() + "ombrelia-journal-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    // A hundred lines of 23 or 24 characters come to over 2,300 bytes, far more than two files of
    // 200 can hold, so old lines must go.
    constexpr std::size_t maxBytes = 200;
    FileJournal journal(folder, maxBytes);
    for (int i = 0; i < 100; ++i) journal.Append(R"({"event":"Click","n":)" + std::to_string(i) + "}");

    const std::string file = folder + "/analytics.jsonl";
    EXPECT_LE(std::filesystem::file_size(file), maxBytes);
    EXPECT_LE(std::filesystem::file_size(folder + "/analytics.old.jsonl"), maxBytes);
    std::string last;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) last = line;
    EXPECT_EQ(last, R"({"event":"Click","n":99})");
    std::filesystem::remove_all(folder);
}

}  // namespace
