/*
 * Tracks how many pieces of one kind are left to collect and sends an icon flying for a piece
 * about to be destroyed. The number left is either `count`, read from the level's info and lowered
 * by the flight's callback, or, with `toDestroyAllTargets`, a fresh tally of the board. `inFlight`
 * holds the pieces taken but not yet counted off.
 */
#include "rules/goals/collection_goal.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "board/contents/slot_content.h"
#include "board/effects/collection_effect.h"
#include "board/level/xml_reading.h"
#include "engine/data/fields.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// Rows that a deep level's window shows below the target to which it moves.
constexpr int rowsBelowTarget = 2;

std::vector<Ref<ISlotContent>> OnBoard(const Ref<ISlotContent>& kind) {
    if (!kind) return {};
    return ILiveContent::GetAll<ISlotContent>({}, kind);
}

}  // namespace

void CollectionGoal::Fields(FieldList& fields) {
    ILevelGoal::Fields(fields);
    fields("target", target)("toDestroyAllTargets", toDestroyAllTargets);
}

void CollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    Project::onSlotContentPrepareToDestroy.Add(*this, &CollectionGoal::OnSlotContentPrepareToDestroy);
    if (!toDestroyAllTargets) count = info[targetCount_parameter].Int();
}

int CollectionGoal::Remaining() const {
    if (!toDestroyAllTargets) return count;
    int left = 0;
    for (const Ref<ISlotContent>& content : OnBoard(target)) left += LeftIn(*content);
    return left;
}

int CollectionGoal::LeftIn(const ISlotContent& content) const {
    // A piece under destruction drops out of the tally at once, even while it is still on the
    // board.
    return content.destroying ? 0 : 1;
}

void CollectionGoal::ShowValue(TargetCounter& shown) {
    shown.ShowRemaining(Remaining());
}

std::string CollectionGoal::GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const {
    if (!toDestroyAllTargets) return ILevelGoal::GetTargetText(design, info);
    const std::string& name = target->Owner().name;
    // Counted from the level's design, not from live pieces. Big objects have a list of their own,
    // so the two counts are added.
    return std::to_string(
        std::ranges::count_if(design.slots, [&](const SlotSettings& cell) { return cell.HasContent(name); }) +
        std::ranges::count_if(design.bigObjects, [&](const auto& big) { return big.content.name == name; }));
}

int CollectionGoal::TargetsIn(const Slot& slot) const {
    const auto isTarget = [&](const Ref<ISlotContent>& content) { return content->EqualContent(target); };
    return static_cast<int>(std::ranges::count_if(slot.Content(), isTarget));
}

void CollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent& content) {
    // Icons still in the air are already spoken for: a counter about to reach nought takes no more.
    if ((!toDestroyAllTargets && count - inFlight < 1) || !content.EqualContent(target)) return;

    // Raised before the callback that lowers it is handed over, so the two stay paired. Without a
    // flight there is nothing left to adjust or play.
    ++inFlight;
    const Ref<CollectionFlight> flight = PrepareFlight(content, _counter, [this] {
        --inFlight;
        // This falls in the all-targets mode too, where Remaining does not read it.
        --count;
    });
    if (!flight) return;
    AdjustFlight(*flight, content);
    flight->Play(content);
}

Ref<CollectionFlight> CollectionGoal::TakeFlight(const ISlotContent& content) {
    const Ref<CollectionFlight> flight = ILevelGoal::TakeFlight(content);
    const std::string& kind = collectionEffect->Owner().name;
    // For these two effects the name carries the cell, as in "CollectionEffect(3,5)".
    if (flight && content.slot && (kind == "CollectionEffect" || kind == "CollectionEffectV2"))
        flight->Owner().name = fmt::format("{}({},{})", kind, content.slot->x(), content.slot->y());
    return flight;
}

int CollectionGoal::ChangeDeepIndex() {
    std::optional<int> highest;
    for (const Ref<ISlotContent>& content : OnBoard(target)) {
        // One target already in play is enough for the window to stay.
        if (content->isActiveContent()) return 0;
        if (content->slot) highest = std::max(highest.value_or(0), content->slot->y());
    }
    // The result is a shift from the present index. With targets in rows 3 and 7 and an index of
    // 10 it is 7 - 2 - 10 = -5.
    return highest ? *highest - rowsBelowTarget - SessionInfo::current->deepIndex : 0;
}

void CollectionGoal::Serialize(pugi::xml_node element) const {
    // The all-targets mode saves nothing, since its number comes from the board.
    if (!toDestroyAllTargets) Xml::Set(element, targetCount_parameter, count);
}

void CollectionGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    // The saved number goes into the info, from which SetInfo reads `count`; without the attribute
    // the info keeps its own.
    if (!toDestroyAllTargets && (element.attribute(targetCount_parameter) != nullptr))
        info[targetCount_parameter].SetInt(Xml::Int(element, targetCount_parameter));
}
