/*
 * Script commands that put the loaded profile into a wanted condition without playing for it. Each
 * one changes the profile through Profile, which fails the script when none is loaded, and then
 * saves it, so that the change also outlasts a restart.
 */
#include <algorithm>

#include "core/item_id.h"
#include "engine/data/parse.h"
#include "playtest/game_driver.h"
#include "playtest/script.h"
#include "shell/display/item_counter.h"
#include "shell/profile/current_user.h"

namespace {

CurrentUser& Profile() {
    if (!CurrentUser::main) throw PlayFailure("no profile is loaded");
    return *CurrentUser::main;
}

/// As if every level before that one had been won once.
void Reach(const ScriptCall& call) {
    // "reach 5" adds a win to levels 1 to 4, and "reach 1" adds none. The counts grow with each
    // call, while a better score already there is kept.
    const int level = ParseInt(call.arguments[0]);
    for (int won = 1; won < level; ++won) {
        Profile().UpdateLevelStatistic(won, [](User::LevelStatistic& statistic) {
            statistic.bestScore = std::max(statistic.bestScore, 1);
            ++statistic.totalCount;
            ++statistic.successedCount;
        });
    }
    Profile().Save();
}

void Stock(const ScriptCall& call) {
    const auto* const item =
        std::ranges::find(allItems, call.arguments[0], [](const auto& entry) { return entry.second; });
    if (item == std::end(allItems)) throw PlayFailure("there is no item " + call.arguments[0]);
    // The count replaces the old one and is not added to it.
    Profile().SetItem(item->first, ParseInt(call.arguments[1]));
    Profile().Save();
    ItemCounter::RefreshAll();
}

/// The gift stars collected towards the next gift.
void GiftStars(const ScriptCall& call) {
    // A negative count is stored as 0.
    Profile().giftStarCount = std::max(0, ParseInt(call.arguments[0]));
    Profile().Save();
}

}  // namespace

std::vector<ScriptCommand> ProfileCommands() {
    return {
        {"reach LEVEL", Reach},
        {"stock ITEM COUNT", Stock},
        {"giftstars COUNT", GiftStars},
    };
}
