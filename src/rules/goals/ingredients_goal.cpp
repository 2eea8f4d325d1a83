/*
 * Counts down `targetCount` as matching contents leave the board. The destroyed event reaches one
 * shared handler, which asks the virtual `IsReadyToDestroy` whether the content belongs to this
 * goal, so the second goal replaces only that test. `Collect` then delays the count until the icon
 * lands.
 */
#include "rules/goals/ingredients_goal.h"

#include <pugixml.hpp>

#include "board/contents/ingredient_chip.h"
#include "board/level/xml_reading.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

void IngredientsGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    Project::onSlotContentDestroyed.Add(*this, &IngredientsGoal::OnContentDestroyed);
    targetCount = info[targetCount_parameter].Int();
    activeCount = info[activeCount_parameter].Int();
}

int IngredientsGoal::GetAssess(Slot& slot) {
    return ExitDistanceValue(slot,
                             [](const IChip& chip) { return dynamic_cast<const IngredientChip*>(&chip) != nullptr; });
}

void IngredientsGoal::ShowValue(TargetCounter& shown) {
    shown.ShowRemaining(targetCount);
}

std::string IngredientsGoal::GetTargetText(const LevelDesign&, const LevelGoalInfo& info) const {
    return std::to_string(info[targetCount_parameter].Int());
}

bool IngredientsGoal::IsReadyToDestroy(const ISlotContent& content) const {
    // Both the type and the short name have to match, and the name keeps the goals apart: a chip
    // called "I2" is not counted here.
    return (dynamic_cast<const IngredientChip*>(&content) != nullptr) && content.shortName == "I";
}

bool Ingredients2Goal::IsReadyToDestroy(const ISlotContent& content) const {
    return (dynamic_cast<const Ingredient2Chip*>(&content) != nullptr) && content.shortName == "I2";
}

void IngredientsGoal::OnContentDestroyed(ISlotContent& content) {
    if (IsReadyToDestroy(content)) Collect(content, [this] { --targetCount; });
}

void IngredientsGoal::Serialize(pugi::xml_node element) const {
    // What is left is saved, not the original amount: after 3 of 10 have landed, 7 is written, and
    // `SetInfo` starts from 7 after loading.
    Xml::Set(element, targetCount_parameter, targetCount);
    Xml::Set(element, activeCount_parameter, activeCount);
}

void IngredientsGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    info[targetCount_parameter].SetInt(Xml::Int(element, targetCount_parameter));
    info[activeCount_parameter].SetInt(Xml::Int(element, activeCount_parameter));
}
