/*
 * Decides when generators may add another fruit, and turns each exit's arrow to the way its chips
 * fall. Both kinds of fruit pass the same test, `WantsAnother`, each with its own goal and chip
 * class. They also share `lastDestroyDate`: a leaving fruit of either kind stamps it, and the test
 * reads it for both.
 */
#include "board/contents/ingredient_chip.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/random.h"
#include "rules/goals/ingredients_goal.h"
#include "rules/goals/monkey_goal.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// Fruit comes in at most this often, even while its goal wants more.
constexpr float skipChance = 0.4f;

/// The session's goal of exactly that class: a level with both kinds asks each its own.
template <class Goal>
Ref<Goal> ExactGoal(const SessionInfo& session) {
    // Compares the goal's dynamic class, so a goal derived from `Goal` is passed over where a cast
    // would accept it.
    for (const Ref<ILevelGoal>& goal : session.GetGoals())
        if (const ILevelGoal& kind = *goal; typeid(kind) == typeid(Goal)) return goal.As<Goal>();
    return {};
}

/// Whether generators may make one more fruit of the kind that `Goal` asks for, of which `Chip` are on the board.
template <class Goal, class Chip>
bool WantsAnother() {
    const SessionInfo& session = *SessionInfo::current;
    const Ref<Goal> goal = ExactGoal<Goal>(session);
    if (!goal || goal->IsComplete()) return false;
    const Ref<LevelRule> rule = LevelRule::Current();
    // A fruit that left at date 7 blocks new ones while `matchDate` is 7; at 8 the test passes
    // again.
    if (!rule || *IngredientChip::lastDestroyDate >= rule->matchDate) return false;
    // With values spread evenly from 0 to 1, about six calls in ten get past this line.
    if (Random::Value() <= skipChance) return false;
    // The smaller number is the cap: with `activeCount` 3 and `targetCount` 2, a third fruit is
    // refused.
    return ILiveContent::Count<Chip>() < std::min(goal->activeCount, goal->targetCount);
}

}  // namespace

// ---- IngredientChip

Routine IngredientChip::Destroying() {
    if (const Ref<LevelRule> rule = LevelRule::Current()) *lastDestroyDate = rule->matchDate;
    Play("Destroying");
    co_return;
}

bool IngredientChip::GenerationCondition() const {
    return WantsAnother<IngredientsGoal, IngredientChip>();
}

bool IngredientChip::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return goal.Is<IngredientsGoal>();
}

// ---- Ingredient2Chip

bool Ingredient2Chip::GenerationCondition() const {
    return WantsAnother<Ingredients2Goal, Ingredient2Chip>();
}

bool Ingredient2Chip::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return goal.Is<Ingredients2Goal>();
}

// ---- IngredientHolder

void IngredientHolder::OnEnable() {
    ISlotModifier::OnEnable();
    Project::onLevelCreate.Add(*this, &IngredientHolder::OnLevelCreated);
}

void IngredientHolder::OnDisable() {
    Project::onLevelCreate.Remove(*this, &IngredientHolder::OnLevelCreated);
    ISlotModifier::OnDisable();
}

void IngredientHolder::OnLevelCreated() {
    // Without a cell or a way to fall, the arrow keeps the direction it had. With several ways,
    // the first entry decides.
    if (!slot || slot->falling.empty()) return;
    SetDirection(slot->falling.begin()->first);
}

void IngredientHolder::SetDirection(Side side) {
    float degrees = 0;
    switch (side) {
        case Side::Right:
            degrees = 90;
            break;
        case Side::Top:
            degrees = 180;
            break;
        case Side::Left:
            degrees = -90;
            break;
        case Side::Bottom:
            degrees = 0;
            break;
        default:
            // Leaves before either write below, so the drawn rotation and `direction` stay in
            // step.
            return;
    }
    Owner().SetLocalRotation(degrees);
    direction = side;
}

bool IngredientHolder::IsCompatibleWithGoal(const Ref<ILevelGoal>& goal) const {
    return goal.Is<IngredientsGoal>() || goal.Is<MonkeyGoal>();
}
