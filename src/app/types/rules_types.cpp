#include "app/types/types.h"
#include "rules/control_assistant.h"
#include "rules/goals/collection_goal.h"
#include "rules/goals/color_collection_goal.h"
#include "rules/goals/ingredients_goal.h"
#include "rules/goals/target_counter.h"
#include "rules/host/standalone_screen.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/swap/match_three_swap_rule.h"

void ListRulesTypes(ComponentTypes& types) {
    types.Add<Project>();
    types.Add<ControlAssistant>();
    types.Add<LevelAssistant>();
    types.Add<SessionAssistant>();
    types.Add<StandaloneScreen>();

    // Rules
    types.Add<MatchThreeSwapRule>();

    // Goals
    types.Add<TargetCounter>();
    types.Add<TargetCounterColor>();
    types.Add<TargetPanel>();
    types.Add<ColorCollectionGoal>();
    types.Add<CollectionGoal>();

    // Goals of fruit brought down
    types.Add<IngredientsGoal>();
    types.Add<Ingredients2Goal>();
}
