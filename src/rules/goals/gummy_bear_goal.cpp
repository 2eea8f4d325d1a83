/*
 * Holds no amount of its own: completion and the counter both come from the number of live bears.
 * The flight of a bear's icon therefore changes nothing, but its arrival still makes
 * `PrepareFlight` call `Control`, which reads that number again.
 */
#include "rules/goals/gummy_bear_goal.h"

#include <algorithm>
#include <pugixml.hpp>

#include "board/contents/goal_chips.h"
#include "board/effects/collection_effect.h"
#include "board/level/level_design.h"
#include "core/content/content.h"
#include "rules/goals/target_counter.h"

namespace {

constexpr int worthOfDirt = 100;

int BearsLeft() {
    return ILiveContent::Count<GummyBear>();
}

}  // namespace

bool GummyBearGoal::IsComplete() {
    return BearsLeft() < 1;
}

void GummyBearGoal::ShowValue(TargetCounter& shown) {
    shown.ShowRemaining(BearsLeft());
}

int GummyBearGoal::GetAssess(Slot& slot) {
    // The rating is flat: several dirt contents in one cell still give 100, and none gives 0.
    const auto isDirt = [](const Ref<ISlotContent>& content) { return content.Is<IDirt>(); };
    return std::ranges::any_of(slot.Content(), isDirt) ? worthOfDirt : 0;
}

void GummyBearGoal::OnSlotContentPrepareToDestroy(ISlotContent& content) {
    // Nothing to count: the bear is gone from the counter once it is dead, which is after its icon has landed.
    if (const auto flight = PrepareFlight(content, _counter, [] {})) flight->Play();
}

std::string GummyBearGoal::GetTargetText(const LevelDesign& design, const LevelGoalInfo&) const {
    // A preview has no live bears to count, so the design's big objects are matched by name
    // against the bear templates. Two objects with such names among five give "2".
    std::vector<std::string> kinds;
    for (const Ref<GummyBear>& kind : Content::GetTemplateList<GummyBear>()) kinds.push_back(kind->Owner().name);
    return std::to_string(std::ranges::count_if(design.bigObjects, [&](const BigObjectSettings& big) {
        return std::ranges::find(kinds, big.content.name) != kinds.end();
    }));
}

void GummyBearGoal::Serialize(pugi::xml_node /*element*/) const {}

void GummyBearGoal::Deserialize(pugi::xml_node /*element*/, LevelGoalInfo& /*info*/) const {}
