#pragma once

#include "rules/goals/collection_goal.h"

/// Catch rabbits: a rabbit counts when the lawn that it sits in is mown away. Its flight is always its own, made from
/// the template, so that it can leap as the everyday gem icons do not.
class RabbitGoal final : public CollectionGoal {
protected:
    Ref<CollectionFlight> TakeFlight(const ISlotContent& content) override;
};
