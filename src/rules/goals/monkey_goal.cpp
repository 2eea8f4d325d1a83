/*
 * Counts down the monkeys still to be collected and reports the goal as met when that count is
 * used up and the active slots hold no cage. SetInfo loads the counts and subscribes to the
 * destruction event; from then on each destroyed Monkey goes through Collect, whose callback
 * lowers targetCount. The completion test, the counter and the saved state all read that field.
 */
#include "rules/goals/monkey_goal.h"

#include <pugixml.hpp>

#include "board/contents/goal_chips.h"
#include "board/effects/collection_effect.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"

namespace {

constexpr int worthOfACage = 10;

}  // namespace

void MonkeyGoal::Fields(FieldList& fields) {
    ILevelGoal::Fields(fields);
    fields("target", target)("toDestroyAllTargets", toDestroyAllTargets);
}

void MonkeyGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    Project::onSlotContentDestroyed.Add(*this, &MonkeyGoal::OnContentDestroyed);
    targetCount = info[targetCount_parameter].Int();
    activeCount = info[activeCount_parameter].Int();
}

bool MonkeyGoal::IsReadyToDestroy(const ISlotContent& content) const {
    return dynamic_cast<const Monkey*>(&content) != nullptr;
}

bool MonkeyGoal::IsComplete() {
    const auto caged = [](const Ref<Slot>& slot) { return slot->GetCurrentContent().Is<IMonkeyCage>(); };
    // Both conditions are needed: freeing the last cage does not finish the goal while monkeys are
    // owed, and the count may pass below zero, which still passes.
    return !Utils::Contains(*Slot::allActive, caged) && targetCount <= 0;
}

int MonkeyGoal::Shown() const {
    // The alternative number only affects the display; IsComplete keeps using targetCount.
    if (!toDestroyAllTargets || !target) return targetCount;
    return ILiveContent::Count<ISlotContent>([](const ISlotContent& content) { return !content.destroying; }, target);
}

void MonkeyGoal::ShowValue(TargetCounter& shown) {
    if (IsComplete())
        shown.Complete();
    else
        shown.ShowValue(std::to_string(std::max(Shown(), 0)));
}

int MonkeyGoal::GetAssess(Slot& slot) {
    const Ref<ISlotContent> current = slot.GetCurrentContent();
    // A cage scores 10 plus the slot's reward, so a reward of 3 gives 13, and the exit distance is
    // not looked at.
    if (current.Is<IMonkeyCage>()) return worthOfACage + RewardOf(slot);
    return ExitDistanceValue(slot, [](const IChip& chip) { return dynamic_cast<const Monkey*>(&chip) != nullptr; });
}

void MonkeyGoal::OnContentDestroyed(ISlotContent& content) {
    // The decrement is handed to Collect, so the count falls when Collect runs it.
    if (IsReadyToDestroy(content)) Collect(content, [this] { --targetCount; });
}

std::string MonkeyGoal::GetTargetText(const LevelDesign&, const LevelGoalInfo& info) const {
    return std::to_string(info[targetCount_parameter].Int());
}

void MonkeyGoal::Serialize(pugi::xml_node element) const {
    // Writes what is left: a goal of 3 with one monkey collected stores 2.
    Xml::Set(element, targetCount_parameter, targetCount);
    Xml::Set(element, activeCount_parameter, activeCount);
}

void MonkeyGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    info[targetCount_parameter].SetInt(Xml::Int(element, targetCount_parameter));
    info[activeCount_parameter].SetInt(Xml::Int(element, activeCount_parameter));
}
