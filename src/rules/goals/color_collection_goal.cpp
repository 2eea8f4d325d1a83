/*
 * Keeps a remaining amount per colour and takes one off when the icon of a destroyed content of
 * that colour lands. `SetInfo` fills `colorTarget` and subscribes to the destroy event, whose
 * handler sends each icon to its colour's entry in `colorCounters`, filled by
 * `GetCurrentCounters`. Saving writes the amounts as one comma-separated text, and loading turns
 * that back into the numbered entries that `SetInfo` reads.
 */
#include "rules/goals/color_collection_goal.h"

#include <pugixml.hpp>

#include "board/contents/slot_content.h"
#include "board/effects/collection_effect.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "core/utils/text.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

constexpr const char* targetCount_parameter = "count";
constexpr const char* collectionSize_XMLattribute = "count";

std::string collectionSize_parameter(int index) {
    return fmt::format("count_{}", index);
}

// Entry i belongs to the i-th colour of the mask: with count 2, count_0 = 10 and count_1 = 15, the
// first two colours get 10 and 15 and the others get no entry. A count above the number of colours
// throws, because `gems[i]` would run past the end.
OrderedMap<ItemColor, int> AmountsOf(const LevelGoalInfo& info, const ColorMask& mask) {
    const std::vector<ItemColor> gems = mask.values();
    const int count = info[targetCount_parameter].Int();
    if (count > std::ssize(gems))
        throw LevelError(fmt::format("the colour goal asks for {} colours, but the level has {}", count, gems.size()));

    OrderedMap<ItemColor, int> amounts;
    for (int i = 0; i < count; ++i) amounts[gems[i]] = info[collectionSize_parameter(i)].Int();
    return amounts;
}

}  // namespace

void ColorCollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
    colorTarget = AmountsOf(info, session.colorMask);
    Project::onSlotContentPrepareToDestroy.Add(*this, &ColorCollectionGoal::OnSlotContentPrepareToDestroy);
}

bool ColorCollectionGoal::IsComplete() {
    return !Utils::Contains(colorTarget, [](const auto& target) { return target.second > 0; });
}

int ColorCollectionGoal::GetAssess(Slot& slot) {
    return Utils::Get(colorTarget, slot.color()) > 0 ? RewardOf(slot) : 0;
}

void ColorCollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent& content) {
    const ItemColor color = content.colored() ? content.colored()->color() : ItemColor::Unknown;
    // The amount drops only on landing, so contents destroyed meanwhile still pass this test: with
    // 1 left and two icons in the air, it ends at -1.
    if (Utils::Get(colorTarget, color) < 1) return;

    const auto flight =
        PrepareFlight(content, Utils::Get(colorCounters, color), [this, color] { --colorTarget[color]; });
    if (!flight) return;
    flight->Repaint(color);
    flight->Play();
}

Ref<TargetCounterColor> ColorCollectionGoal::NewCounterFor(ItemColor color) {
    const auto made = NewCounter().As<TargetCounterColor>();
    made->SetColor(color);
    return made;
}

ILevelGoal::Counters ColorCollectionGoal::GetCurrentCounters(SessionInfo&) {
    Counters made;
    // The map keeps the newest counter of each colour, and that is where later icons fly.
    for (const ItemColor color : colorTarget.keys()) made.emplace_back(colorCounters[color] = NewCounterFor(color));
    return made;
}

ILevelGoal::Counters ColorCollectionGoal::GetPreviewCounters(ILevelGoal& goal, const LevelDesign& design,
                                                             const LevelGoalInfo& info, PreviewType type) {
    OrderedMap<ItemColor, int> amounts;
    // Target and Complete run on the template, whose own `colorTarget` holds no level's amounts,
    // so they read the entry and the design's mask. Current copies the running goal, and a goal of
    // another type gives no counters.
    if (type != PreviewType::Current)
        amounts = AmountsOf(info, SessionInfo::GetMask(design));
    else if (const auto* live = dynamic_cast<const ColorCollectionGoal*>(&goal))
        amounts = live->colorTarget;

    Counters made;
    for (const auto& [color, amount] : amounts) {
        TargetCounter& preview = *made.emplace_back(NewCounterFor(color));
        if (type == PreviewType::Target) preview.ShowValue(std::to_string(amount));
        if (type == PreviewType::Complete) preview.Complete();
        if (type == PreviewType::Current) goal.ShowValue(preview);
    }
    return made;
}

void ColorCollectionGoal::ShowValue(TargetCounter& shown) {
    if (const auto* colored = dynamic_cast<const TargetCounterColor*>(&shown))
        shown.ShowRemaining(Utils::Get(colorTarget, colored->color()));
}

void ColorCollectionGoal::Serialize(pugi::xml_node element) const {
    std::vector<std::string> amounts;
    // The colours are not saved, so an amount finds its colour again only by its position.
    for (const int amount : colorTarget.values()) amounts.push_back(std::to_string(amount));
    Xml::Set(element, collectionSize_XMLattribute, Utils::Join(amounts, ","));
}

void ColorCollectionGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    int count = 0;
    // "10,15" becomes count_0 = 10, count_1 = 15 and count = 2.
    for (const int amount : Xml::Ints(element, Xml::Text(element, collectionSize_XMLattribute), ','))
        info[collectionSize_parameter(count++)].SetInt(amount);
    info[targetCount_parameter].SetInt(count);
}
