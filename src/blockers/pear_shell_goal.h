#pragma once

#include "rules/goals/collection_goal.h"

/// Clear the board of oysters. Only an open one can be taken, so only an open one is worth aiming at.
class PearShellGoal final : public CollectionGoal {
public:
    int GetAssess(Slot& slot) override;
};
