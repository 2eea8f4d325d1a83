/*
 * Keeps the latest 1000 lines in memory, oldest first; one more line pushes out the oldest.
 */
#pragma once

#include <deque>

#include "engine/device/journal.h"

/// The journal of a throw-away profile.
class MemoryJournal final : public Journal {
public:
    static constexpr std::size_t maxLines = 1000;

    void Append(const std::string& line) override {
        if (lines.size() == maxLines) lines.pop_front();
        lines.push_back(line);
    }

    std::deque<std::string> lines;
};
