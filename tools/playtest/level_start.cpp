#include "playtest/level_start.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "board/level/level_manager.h"
#include "board/level/xml_reading.h"
#include "core/content/object_tag.h"
#include "engine/data/parse.h"
#include "level_compiler/level_text.h"
#include "level_screen/popups/level_start_popup.h"
#include "level_screen/popups/unlock_special_booster.h"
#include "playtest/board_view.h"
#include "playtest/game_driver.h"
#include "rules/host/standalone_screen.h"
#include "rules/level_rule.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"
#include "shell/flow/game_controller.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"

namespace {

/// The bare board's moves plate stands where the level screen's does; tagged as the level screen tags its own, it lets
/// the moves left over fly out of it as bombs and score as they land, as they do for a player.
void TagMovesPlate() {
    const Ref<StandaloneScreen> screen = FindObjectOfType<StandaloneScreen>();
    const Ref<SceneObject> plate = screen ? screen->Owner().Find("MovesPlate") : Ref<SceneObject>();
    if (!plate) throw PlayFailure("the bare board has no moves plate");
    const Ref<ObjectTag> tag = plate->AddComponent<ObjectTag>();
    tag->tag = "MovesCounter";
    tag->Add();
}

}  // namespace

void PrepareForLevels(GameDriver& game) {
    if (SessionAssistant::main) return;
    game.LoadScene("Playfield");
    game.WaitUntil([] { return LevelManager::Instance->IsReady(); }, "the level catalogue");
    TagMovesPlate();
}

namespace {

bool WaitsBeforeTheLevel() {
    const Ref<CPanel> bombs = UIAssistant::main ? UIAssistant::main->FindPanel("BoosterSelector") : Ref<CPanel>();
    return (bombs && bombs->Owner().ActiveSelf()) || *UnlockSpecialBooster::Playing;
}

}  // namespace

void StartLevel(GameDriver& game, const LevelDesign& design) {
    PrepareForLevels(game);
    // In the whole game, the level comes as a player's would: through the level flow and behind its cover, and its goal
    // preview comes a moment after the board and goes by itself.
    if (const Ref<GameController> controller = FindObjectOfType<GameController>()) {
        // A level that is on its way in comes first; then this one takes its place.
        game.WaitUntil([controller] { return *GameController::Initialized && !controller->isLoadingLevel; },
                       "the game to start");
        if (LevelRule::Current()) controller->ClearLevelField();
        controller->isLoadingLevel = false;
        controller->StartLevel(design);
        // From the level where bombs may be taken along, the bomb popup comes first and waits for the player.
        game.WaitUntil([] { return FindObjectOfType<LevelStartPopup>() || WaitsBeforeTheLevel(); },
                       "the goal preview or the bombs");
        if (!WaitsBeforeTheLevel())
            game.WaitUntil([] { return !FindObjectOfType<LevelStartPopup>(); }, "the goal preview to go");
    } else {
        if (LevelRule::Current()) SessionAssistant::main->Quit();
        LevelAssistant::SelectDesign(design);
    }
    game.WaitUntil([] { return SessionInfo::current && SessionInfo::current->isPlaying; }, "the level to start");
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
