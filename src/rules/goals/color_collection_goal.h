#pragma once

#include "board/item_color.h"
#include "engine/base/ordered_map.h"
#include "rules/goals/level_goal.h"

class TargetCounterColor;

/// Collect so many gems of each of some colours. The level gives the amounts for its own first "count" colours, as
/// "count_0", "count_1"...; the session's colour mask says which gems those are.
class ColorCollectionGoal final : public ILevelGoal {
public:
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override;
    int GetAssess(Slot& slot) override;

    Counters GetCurrentCounters(SessionInfo& session) override;
    Counters GetPreviewCounters(ILevelGoal& goal, const LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override;
    void ShowValue(TargetCounter& shown) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, LevelGoalInfo& info) const override;

    /// What is left to collect. Icons that were already in the air can take it below zero.
    OrderedMap<ItemColor, int> colorTarget;

private:
    void OnSlotContentPrepareToDestroy(ISlotContent& content);
    Ref<TargetCounterColor> NewCounterFor(ItemColor color);

    OrderedMap<ItemColor, Ref<TargetCounterColor>> colorCounters;
};
