/*
 * Script commands that start a level, wait for it, make moves by cell or hand it to the bot. Tap,
 * swap and chain share one handler, as they differ only in how many cells they name.
 */
#include "board/slot.h"
#include "engine/data/parse.h"
#include "playtest/bot.h"
#include "playtest/game_driver.h"
#include "playtest/level_start.h"
#include "playtest/script.h"

namespace {

void PlayLevel(const ScriptCall& call) {
    StartLevel(call.game, FindLevel(call.game, call.Rest()));
    Settle(call.game);
}

/// The arguments are cells, counted from (0, 0) at the bottom left.
void Touch(const ScriptCall& call) {
    if (call.arguments.size() % 2 != 0) throw PlayFailure("every cell takes two numbers");
    // Each cell is checked before anything is pressed, so a bad one leaves the board untouched. "1
    // 2 1 3" becomes (1, 2), (1, 3).
    Gesture gesture;
    for (std::size_t i = 0; i < call.arguments.size(); i += 2) {
        const int2 cell{ParseInt(call.arguments[i]), ParseInt(call.arguments[i + 1])};
        if (!Slot::all->contains(cell)) throw PlayFailure("there is no cell at " + cell.ToString());
        gesture.push_back(cell);
    }
    // Returns without waiting for the move to play out; `settle` does that.
    Perform(call.game, gesture);
}

}  // namespace

std::vector<ScriptCommand> BoardCommands() {
    using Call = const ScriptCall&;
    return {
        {"level NUMBER|FILE", PlayLevel},
        {"settle", [](Call call) { Settle(call.game); }},
        {"tap X Y", Touch},
        {"swap X Y X Y", Touch},
        {"chain X Y X Y ...", Touch},
        {"autoplay", [](Call call) { Bot(call.game, call.game.machine.seed).PlayToTheEnd(); }},
    };
}
