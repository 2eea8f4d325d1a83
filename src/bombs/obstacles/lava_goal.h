#pragma once

#include "rules/goals/collection_goal.h"

/// Put out lava. When the goal is to clear the board, the counter also rises as the lava creeps.
class LavaGoal final : public CollectionGoal {
public:
    /// Lava crept onto a gem: shows what is left now.
    void ManualUpdateTargetCounter() { Control(); }
};
