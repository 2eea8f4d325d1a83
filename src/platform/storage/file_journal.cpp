/*
 * Appends lines to a journal file that is set aside when full, so at most one older file is kept.
 */
#include "platform/storage/file_journal.h"

#include <filesystem>
#include <fstream>

FileJournal::FileJournal(const std::string& folder, std::size_t maxBytes)
    : file(folder + "/analytics.jsonl"), olderFile(folder + "/analytics.old.jsonl"), maxBytes(maxBytes) {}

void FileJournal::Append(const std::string& line) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(file, absent);
    // Using >= leaves room for the newline: with a limit of 100, 60 + 39 still fits, 60 + 40 does
    // not.
    if (!absent && size + line.size() >= maxBytes) std::filesystem::rename(file, olderFile);

    std::ofstream out(file, std::ios::app);
    if (!(out << line << '\n').flush()) throw std::runtime_error("Cannot write " + file);
}
