#pragma once

#include <fmt/core.h>

#include <string>

#include "rules/project.h"
#include "support/playfield.h"

/// A board whose top row becomes three reds when the middle column swaps, right beside the bottom left cell, which
/// holds `content`. The bottom right cell is out of reach of the match.
inline std::string BesideAMatch(std::string_view content, std::string_view more = "") {
    return fmt::format("generators: none\n{}\nr g r .\n{} r b .", more, content);
}

inline void MatchBeside(Playfield& field) {
    field.Swap({1, 1}, {1, 0});
    field.Settle();
}

/// Counts the announcements of contents of one kind, as goals hear them.
template <class T>
struct Announcements {
    Announcements() {
        id = Project::onSlotContentPrepareToDestroy.Add([this](ISlotContent& content) {
            if (dynamic_cast<T*>(&content)) ++count;
        });
    }
    ~Announcements() { Project::onSlotContentPrepareToDestroy.Remove(id); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    int count = 0;
    ListenerId id;
};
