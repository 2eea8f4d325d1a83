/*
 * Starts the level catalogue if asked to, then copies the moves and score of the current session
 * into labels every late update. Nothing is refreshed while there is no rule or its mode is NA.
 */
#include "rules/host/standalone_screen.h"

#include "board/level/level_manager.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "rules/goals/target_counter.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

void StandaloneScreen::Fields(FieldList& fields) {
    fields("moves", moves)("score", score)("goals", goals)("opensCatalogue", opensCatalogue);
}

void StandaloneScreen::OnCreate() {
    if (!opensCatalogue) return;
    LevelManager::Instance = Owner().AddComponent<LevelManager>();
    StartRoutine(LevelManager::Instance->Initialize());
}

void StandaloneScreen::OnLateUpdate() {
    const Ref<LevelRule> rule = LevelRule::Current();
    if (!rule || rule->GetMode() == PlayingMode::NA) return;
    // Storing the rule while comparing it rebuilds the counters once per new rule, not every
    // frame.
    if (std::exchange(shownRule, rule) != rule) goals->Initialize();
    moves->text = std::to_string(SessionInfo::current->GetMovesCount());
    score->text = std::to_string(SessionInfo::current->GetScore());
}
