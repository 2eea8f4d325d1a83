#include "blockers/blocker_goals.h"

#include <algorithm>
#include <pugixml.hpp>

#include "blockers/big_blockers.h"
#include "blockers/blocks.h"
#include "blockers/floors.h"
#include "blockers/locks.h"
#include "board/contents/simple_chip.h"
#include "board/effects/collection_effect.h"
#include "board/level/level_design.h"
#include "board/level/xml_reading.h"
#include "core/content/content.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"

namespace {

int LayerOf(const ISlotContent& content) {
    const ILayered* layered = content.layered();
    return layered ? layered->layer : 1;
}

/// The cells of the design whose entry of that name does not start at layer 1, that is lit or painted already.
std::string NotDoneInDesign(const LevelDesign& design, const std::string& name) {
    return std::to_string(std::ranges::count_if(design.slots, [&](const SlotSettings& cell) {
        const SlotContent* entry = cell.GetSlotContent(name);
        return entry && (!entry->HasParameter("layer") || (*entry)["layer"].Int() != 1);
    }));
}

/// For a content that stays on the board: the flight carries the goal's icon instead of the content's picture.
void FlyIcon(CollectionFlight& flight, const Picture& icon) {
    if (icon) flight.SetIcon(icon);
}

}  // namespace

// ---- FogGoal

int FogGoal::GetAssess(Slot& slot) {
    if (!slot.GetCurrentContent().Is<Fog>()) return 0;
    int gemsAround = 0;
    for (const Ref<Slot>& near : slot.nearSlot.slots)
        if (near && near.Get() != &slot && near->GetCurrentContent().Is<SimpleChip>()) ++gemsAround;
    return targetWorth * (TargetsIn(slot) + gemsAround) + RewardOf(slot);
}

// ---- TorchGoal

int TorchGoal::LeftIn(const ISlotContent& content) const {
    return LayerOf(content) > 1 ? 1 : 0;
}

int TorchGoal::GetAssess(Slot& slot) {
    const int torches = TargetsIn(slot);
    const Ref<Torch> torch = slot.GetCurrentContent().As<Torch>();
    if (!torch) return targetWorth * torches;
    return torch->IsLit() ? 0 : targetWorth * torches + hitWorth;
}

std::string TorchGoal::GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const {
    if (!toDestroyAllTargets) return CollectionGoal::GetTargetText(design, info);
    return NotDoneInDesign(design, target->Owner().name);
}

void TorchGoal::AdjustFlight(CollectionFlight& flight, ISlotContent& /*content*/) {
    FlyIcon(flight, miniIconSprite);
}

// ---- BagAndKeyGoal

void BagAndKeyGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
    // A bag is never gone from the board, so there is nothing to clear: the goal always counts, whatever its
    // template says, and reads its number for that.
    toDestroyAllTargets = false;
    CollectionGoal::SetInfo(info, session);
}

int BagAndKeyGoal::GetAssess(Slot& slot) {
    const int worth = CollectionGoal::GetAssess(slot);
    return slot.GetCurrentContent().Is<BagAndKey>() ? worth + hitWorth : worth;
}

void BagAndKeyGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    if (element.attribute(targetCount_parameter) != nullptr)
        info[targetCount_parameter].SetInt(Xml::Int(element, targetCount_parameter));
}

void BagAndKeyGoal::AdjustFlight(CollectionFlight& flight, ISlotContent& /*content*/) {
    FlyIcon(flight, miniIconSprite);
}

// ---- SimpleLockBlockGoal

int SimpleLockBlockGoal::GetAssess(Slot& slot) {
    const auto locks = std::ranges::count_if(
        slot.Content(), [](const auto& content) { return content.template Is<SimpleLockBlock>(); });
    if (locks == 0) return 0;
    const Ref<IDestroyable> blocker = slot.block.As<IDestroyable>();
    return targetWorth * static_cast<int>(locks) + (blocker ? blocker->destroyReward() : 0);
}

// ---- TileGoal

int TileGoal::LeftIn(const ISlotContent& content) const {
    return LayerOf(content) != 1 ? 1 : 0;
}

int TileGoal::GetAssess(Slot& slot) {
    const Ref<Tile> tile = slot.GetModifier<Tile>();
    return targetWorth * TargetsIn(slot) + (tile && tile->layer == 2 ? hitWorth : 0);
}

std::string TileGoal::GetTargetText(const LevelDesign& design, const LevelGoalInfo& info) const {
    if (!toDestroyAllTargets) return CollectionGoal::GetTargetText(design, info);
    return NotDoneInDesign(design, target->Owner().name);
}

// ---- SnakeStickGoal

void SnakeStickGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& session) {
    ILevelGoal::SetInfo(info, session);
    Project::onSlotContentPrepareToDestroy.Add(*this, &SnakeStickGoal::OnSlotContentPrepareToDestroy);
}

int SnakeStickGoal::Alive() {
    return ILiveContent::Count<SnakeStick>();
}

void SnakeStickGoal::ShowValue(TargetCounter& shown) {
    shown.ShowRemaining(Alive());
}

int SnakeStickGoal::GetAssess(Slot& slot) {
    const auto isSnake = [](const Ref<ISlotContent>& content) { return content.Is<SnakeStick>(); };
    return std::ranges::any_of(slot.Content(), isSnake) ? 100 : 0;
}

void SnakeStickGoal::OnSlotContentPrepareToDestroy(ISlotContent& content) {
    // The counter is only refreshed: it shows the snakes that are left, and the one going still hangs there until
    // its icon arrives.
    if (!dynamic_cast<SnakeStick*>(&content)) return;
    const Ref<CollectionFlight> flight = PrepareFlight(content, _counter, [] {});
    if (!flight) return;
    // The snake is drawn piece by piece, with no one picture of its own to carry: its head flies.
    FlyIcon(*flight, miniIconSprite);
    flight->Play(content);
}

std::string SnakeStickGoal::GetTargetText(const LevelDesign& design, const LevelGoalInfo& /*info*/) const {
    const auto snakes = Velmora::GameCore::Content::GetTemplateList<SnakeStick>();
    const auto isSnake = [&](const auto& big) {
        return std::ranges::any_of(
            snakes, [&](const Ref<SnakeStick>& snake) { return snake->Owner().name == big.content.name; });
    };
    return std::to_string(std::ranges::count_if(design.bigObjects, isSnake));
}

void SnakeStickGoal::Serialize(pugi::xml_node /*element*/) const {}

void SnakeStickGoal::Deserialize(pugi::xml_node /*element*/, LevelGoalInfo& /*info*/) const {}
