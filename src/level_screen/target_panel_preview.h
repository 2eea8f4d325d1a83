#pragma once

#include <vector>

#include "rules/goals/level_goal.h"
#include "rules/goals/target_counter.h"

/// The goals of a level as a preview shows them, each with its icon and the amount asked for, a tick or what is left.
class TargetPanelPreview final : public TargetPanel {
public:
    void Fields(FieldList& fields) override;

    /// With `Current` the goals of the level being played; otherwise the goal templates that the chosen level names,
    /// in the order in which they are registered.
    static std::vector<Ref<ILevelGoal>> PreviewedGoals(PreviewType type);
    /// The counters of those goals, which nothing updates.
    static ILevelGoal::Counters PreviewCounters(const std::vector<Ref<ILevelGoal>>& goals, PreviewType type);

    PreviewType type = PreviewType::Target;

protected:
    std::vector<Ref<TargetCounter>> EmitCounters() override;
};
