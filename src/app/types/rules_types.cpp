/*
 * Enters the types that run a level: the session and its assistants, the ways of making a match,
 * the goals and the bonuses at the end. Goals tied to one blocker or obstacle are entered with it
 * in the blockers' and bombs' lists, so a goal absent here may be there. The function reads
 * nothing and changes only the list passed in.
 */
#include "app/types/types.h"
#include "rules/bonuses/completion_bonuses.h"
#include "rules/chain/colored_background.h"
#include "rules/chain/line.h"
#include "rules/chain/match_chain_rule.h"
#include "rules/control_assistant.h"
#include "rules/goals/collection_goal.h"
#include "rules/goals/color_collection_goal.h"
#include "rules/goals/flood_goal.h"
#include "rules/goals/gummy_bear_goal.h"
#include "rules/goals/ingredients_goal.h"
#include "rules/goals/monkey_goal.h"
#include "rules/goals/target_counter.h"
#include "rules/goals/timer_goal.h"
#include "rules/host/standalone_screen.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/swap/match_three_swap_rule.h"
#include "rules/tap/match_click_rule.h"

void ListRulesTypes(ComponentTypes& types) {
    types.Add<Project>();
    types.Add<ControlAssistant>();
    types.Add<LevelAssistant>();
    // Play is started and ended through SessionAssistant::main. The saved-session fuzzer first
    // loads the Playfield scene and runs a frame, and only then uses it.
    types.Add<SessionAssistant>();
    types.Add<StandaloneScreen>();

    // Rules
    types.Add<MatchThreeSwapRule>();
    types.Add<MatchClickRule>();
    types.Add<MatchChainRule>();
    types.Add<Line>();
    types.Add<ColoredBackground>();

    // Goals
    types.Add<TargetCounter>();
    types.Add<TargetCounterColor>();
    types.Add<TargetPanel>();
    types.Add<ColorCollectionGoal>();
    types.Add<CollectionGoal>();

    // Goals of fruit brought down
    types.Add<IngredientsGoal>();
    // Counterpart of Ingredient2Chip on the board, as IngredientsGoal is of IngredientChip.
    types.Add<Ingredients2Goal>();
    // The header of this goal is also included for ListReactions, which has SodaGoalReaction among
    // its entries.
    types.Add<FloodGoal>();
    types.Add<GummyBearGoal>();
    types.Add<MonkeyGoal>();
    types.Add<StarsGoal>();
    types.Add<TimerGoal>();

    // Completion bonuses
    types.Add<BombsBonus>();
    types.Add<AirstrikeBonus>();
    types.Add<AutoPlayBonus>();
}
