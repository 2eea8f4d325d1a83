#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace pugi {
class xml_node;
}

/// A player's name and how each level has gone for them.
class User : public Object {
public:
    struct LevelStatistic {
        int bestScore = 0;  ///< Of the won plays.
        int totalCount = 0;
        int successedCount = 0;
        int failedCount = 0;
        int escapedCount = 0;  ///< Plays left for the map or restarted.
        int giftCount = 0;     ///< Special gifts taken on this level.

        bool complete() const { return bestScore > 0; }
        bool giftReached() const { return giftCount > 0; }

        void Serialize(pugi::xml_node session) const;
        /// Throws when a number is missing or malformed.
        static LevelStatistic Deserialize(pugi::xml_node session);

        friend bool operator==(const LevelStatistic&, const LevelStatistic&) = default;
    };

    /// The level after the highest complete one.
    int level() const;

    /// 0 for a level that was never won.
    int GetScore(int levelNumber) const;

    /// By level number. A level gets its record when a play of it ends or its gift is taken.
    OrderedMap<int, LevelStatistic> sessions;
    std::string socialID;  ///< Not stored.
    std::string name;
};
