#pragma once

#include <cstddef>

#include "engine/device/journal.h"

/// The file `analytics.jsonl` of a profile folder. When it is full it takes the place of `analytics.old.jsonl`.
class FileJournal final : public Journal {
public:
    static constexpr std::size_t defaultMaxBytes = 512UL * 1024;

    explicit FileJournal(const std::string& folder, std::size_t maxBytes = defaultMaxBytes);

    void Append(const std::string& line) override;

private:
    std::string file;
    std::string olderFile;
    std::size_t maxBytes;
};
