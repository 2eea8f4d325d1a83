/*
 * Builds the goal counters that a preview shows. It first gathers goals, either from the running
 * session or from the registered templates that the selected design names, then asks each goal for
 * its preview counters, together with the design and its matching entry. EmitCounters joins the
 * two steps for the panel's own type.
 */
#include "level_screen/target_panel_preview.h"

#include <algorithm>

#include "board/level/level_design.h"
#include "core/content/content.h"
#include "engine/data/fields.h"
#include "rules/goals/level_goal_info.h"
#include "rules/session/session_info.h"

namespace {

/// The first of the chosen level's goal entries that names the goal's template.
const LevelGoalInfo* EntryOf(const ILevelGoal& goal, const LevelDesign& design) {
    // Entries without a template are passed over before the comparison.
    const auto entry = std::ranges::find_if(design.goals, [&goal](const LevelGoalInfo& info) {
        return info.template_ && goal.EqualContent(info.template_);
    });
    return entry == design.goals.end() ? nullptr : &*entry;
}

}  // namespace

void TargetPanelPreview::Fields(FieldList& fields) {
    fields("type", type);
}

std::vector<Ref<ILevelGoal>> TargetPanelPreview::PreviewedGoals(PreviewType type) {
    if (type == PreviewType::Current)
        return SessionInfo::current ? SessionInfo::current->goals : std::vector<Ref<ILevelGoal>>{};
    if (!LevelDesign::selected->has_value()) return {};
    const LevelDesign& design = LevelDesign::selected->value();
    return Velmora::GameCore::Content::GetTemplateList<ILevelGoal>(
        [&design](const ILevelGoal& goal) { return EntryOf(goal, design) != nullptr; });
}

ILevelGoal::Counters TargetPanelPreview::PreviewCounters(const std::vector<Ref<ILevelGoal>>& goals, PreviewType type) {
    ILevelGoal::Counters all;
    // The counters need the selected design for either type, so goals of a running session also
    // give none while no level is selected.
    if (!LevelDesign::selected->has_value()) return all;
    const LevelDesign& design = LevelDesign::selected->value();
    for (const Ref<ILevelGoal>& goal : goals) {
        const LevelGoalInfo* entry = EntryOf(*goal, design);
        // Handed to a goal that has no entry in the selected design, so that it still receives a
        // valid, default one.
        const LevelGoalInfo none;
        for (const Ref<TargetCounter>& counter : goal->GetPreviewCounters(*goal, design, entry ? *entry : none, type))
            all.push_back(counter);
    }
    return all;
}

std::vector<Ref<TargetCounter>> TargetPanelPreview::EmitCounters() {
    return PreviewCounters(PreviewedGoals(type), type);
}
