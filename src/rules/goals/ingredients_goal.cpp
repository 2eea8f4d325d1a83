#include "rules/goals/ingredients_goal.h"

#include <pugixml.hpp>

#include "board/contents/ingredient_chip.h"
#include "board/level/xml_reading.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// The rating of the nearest chip on a scan that runs against the fall, and the change for each cell farther away.
constexpr int nearestAbove = 21;
constexpr int nearestAlongside = 19;

/// Where the scan for a cell falling that way starts, how it steps, and how its rating changes.
struct Scan {
    int2 start;
    int2 step;
    int first;
    int change;
};

std::optional<Scan> ScanFor(Side fall, int2 cell) {
    switch (fall) {
        case Side::Bottom:
            return Scan{cell + Side::Top, {0, 1}, nearestAbove, +1};
        case Side::Top:
            return Scan{cell + Side::Bottom, {0, -1}, nearestAlongside, -1};
        case Side::Right:
            return Scan{cell + Side::Left, {1, 0}, nearestAlongside, -1};
        case Side::Left:
            return Scan{cell + Side::Right, {-1, 0}, nearestAlongside, -1};
        default:
            return std::nullopt;
    }
}

/// The first side along which the cell hands its chip on, else the way its exit points.
std::optional<Side> FallOf(const Slot& slot) {
    for (const auto& [side, target] : slot.falling)
        if (target) return side;
    if (const auto exit = slot.GetModifier<IngredientHolder>()) return exit->Direction();
    return std::nullopt;
}

}  // namespace

int IngredientsGoal::ExitDistance(Slot& slot, const std::function<bool(const IChip&)>& isKind) {
    const std::optional<Side> fall = FallOf(slot);
    const std::optional<Scan> scan = fall ? ScanFor(*fall, slot.position) : std::nullopt;
    if (!scan) return 0;

    const int2 size = SessionInfo::current->design.fieldSize;
    int value = scan->first;
    for (int2 at = scan->start; at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y;
         at = at + scan->step, value += scan->change) {
        const Ref<Slot>& cell = Slot::allActive->Get(at);
        if (cell && cell->chip() && isKind(*cell->chip())) return value;
    }
    return 0;
}

void IngredientsGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    Project::onSlotContentDestroyed.Add(*this, &IngredientsGoal::OnContentDestroyed);
    targetCount = info[targetCount_parameter].Int();
    activeCount = info[activeCount_parameter].Int();
}

int IngredientsGoal::GetAssess(Slot& slot) {
    return ExitDistance(slot, [](const IChip& chip) { return dynamic_cast<const IngredientChip*>(&chip) != nullptr; });
}

void IngredientsGoal::ShowValue(TargetCounter& shown) {
    shown.ShowRemaining(targetCount);
}

std::string IngredientsGoal::GetTargetText(const LevelDesign&, const LevelGoalInfo& info) const {
    return std::to_string(info[targetCount_parameter].Int());
}

bool IngredientsGoal::IsReadyToDestroy(const ISlotContent& content) const {
    return dynamic_cast<const IngredientChip*>(&content) && content.shortName == "I";
}

bool Ingredients2Goal::IsReadyToDestroy(const ISlotContent& content) const {
    return dynamic_cast<const Ingredient2Chip*>(&content) && content.shortName == "I2";
}

void IngredientsGoal::OnContentDestroyed(ISlotContent& content) {
    if (IsReadyToDestroy(content)) Collect(content, [this] { --targetCount; });
}

void IngredientsGoal::Serialize(pugi::xml_node element) const {
    Xml::Set(element, targetCount_parameter, targetCount);
    Xml::Set(element, activeCount_parameter, activeCount);
}

void IngredientsGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    info[targetCount_parameter].SetInt(Xml::Int(element, targetCount_parameter));
    info[activeCount_parameter].SetInt(Xml::Int(element, activeCount_parameter));
}
