#include "playtest/level_start.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "board/level/level_manager.h"
#include "board/level/xml_reading.h"
#include "engine/data/parse.h"
#include "level_compiler/level_text.h"
#include "level_screen/level_flow.h"
#include "level_screen/popups/level_start_popup.h"
#include "playtest/board_view.h"
#include "playtest/game_driver.h"
#include "rules/level_rule.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"
#include "shell/flow/game_controller.h"

void PrepareForLevels(GameDriver& game) {
    if (SessionAssistant::main) return;
    game.LoadScene("Playfield");
    game.WaitUntil([] { return LevelManager::Instance->IsReady(); }, "the level catalogue");
}

void StartLevel(GameDriver& game, const LevelDesign& design) {
    PrepareForLevels(game);
    // In the whole game, the level comes as a player's would: through the level flow and behind its cover.
    if (const Ref<GameController> controller = FindObjectOfType<GameController>()) {
        game.WaitUntil([] { return *GameController::Initialized; }, "the game to start");
        if (LevelRule::Current()) controller->ClearLevelField();
        controller->isLoadingLevel = false;
        controller->StartLevel(design);
    } else if (ILevelFlow* flow = ILevelFlow::Get()) {
        flow->StartLevel(design);
    } else {
        if (LevelRule::Current()) SessionAssistant::main->Quit();
        LevelAssistant::SelectDesign(design);
    }
    game.WaitUntil([] { return SessionInfo::current && SessionInfo::current->isPlaying; }, "the level to start");
    // The goal preview comes a moment after the board, and goes by itself.
    game.Wait(0.2f);
    game.WaitUntil([] { return !FindObjectOfType<LevelStartPopup>(); }, "the goal preview to go");
}

LevelDesign FindLevel(GameDriver& game, const std::string& numberOrFile) {
    PrepareForLevels(game);
    if (std::ranges::all_of(numberOrFile, [](char c) { return c >= '0' && c <= '9'; })) {
        const std::optional<LevelDesign> design = LevelAssistant::main->GetDesign(ParseInt(numberOrFile));
        if (!design) throw PlayFailure("there is no level " + numberOrFile);
        return *design;
    }

    std::ifstream file(numberOrFile);
    if (!file) throw PlayFailure("cannot read " + numberOrFile);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    if (!numberOrFile.ends_with(".xml")) return ParseLevelText(text, numberOrFile);
    try {
        return LevelDesign::Parse(text);
    } catch (const LevelError& error) {
        throw PlayFailure(numberOrFile + ": " + error.what());
    }
}
