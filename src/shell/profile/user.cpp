/*
 * Turns a player's level records into XML attributes and back, and works out the reached level and
 * the scores from those records on demand.
 */
#include "shell/profile/user.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/data/parse.h"

void User::LevelStatistic::Serialize(pugi::xml_node session) const {
    session.append_attribute("score") = bestScore;
    session.append_attribute("total") = totalCount;
    session.append_attribute("successed") = successedCount;
    session.append_attribute("failed") = failedCount;
    session.append_attribute("escaped") = escapedCount;
    session.append_attribute("gift") = giftCount;
}

User::LevelStatistic User::LevelStatistic::Deserialize(pugi::xml_node session) {
    // The gift count is the one number that may be missing, as it falls back to "0"; the others go
    // to the parser as they are.
    return {.bestScore = ParseInt(session.attribute("score").value()),
            .totalCount = ParseInt(session.attribute("total").value()),
            .successedCount = ParseInt(session.attribute("successed").value()),
            .failedCount = ParseInt(session.attribute("failed").value()),
            .escapedCount = ParseInt(session.attribute("escaped").value()),
            .giftCount = ParseInt(session.attribute("gift").as_string("0"))};
}

int User::level() const {
    int highest = 0;
    // Gaps don't matter: with levels 1, 2 and 5 complete the answer is 6. With none complete it is
    // 1.
    for (const auto& [number, statistic] : sessions)
        if (statistic.complete()) highest = std::max(highest, number);
    return highest + 1;
}

int User::GetScore(int levelNumber) const {
    const LevelStatistic* statistic = sessions.find(levelNumber);
    return statistic ? statistic->bestScore : 0;
}
