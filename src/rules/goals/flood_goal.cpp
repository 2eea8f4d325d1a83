/*
 * Counts collected buoys as rows of water and keeps two things in step with that count: the
 * direction in which each cell's chips fall, and the drawn water. A landed icon calls `Raise`,
 * which changes `count` and redirects the cells at once, while the `Logic` routine notices the new
 * value by itself and moves the surface there over several frames. Reaching the target row turns
 * gravity back to normal and drains the water. The reaction at the end supplies new buoys when
 * none is in play.
 */
#include "rules/goals/flood_goal.h"

#include <pugixml.hpp>

#include "board/bindings/content_sound.h"
#include "board/contents/goal_chips.h"
#include "board/effects/collection_effect.h"
#include "board/field_assistant.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "rules/goals/level_goal_info.h"
#include "rules/goals/target_counter.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

constexpr int worthOfABuoy = 1000;

/// A cell's falling map with that one side, or with none.
void FallTowards(Slot& slot, std::optional<Side> side) {
    slot.falling.clear();
    if (side) slot.falling[*side] = {};
}

float BoardWidth() {
    return static_cast<float>(SessionInfo::current->design.width()) * Project::main->slot_offset;
}

float BoardMiddle() {
    return BoardWidth() / 2;
}

}  // namespace

void FloodGoal::Fields(FieldList& fields) {
    ILevelGoal::Fields(fields);
    fields("sodaChip", sodaChip)("sodaLevel", sodaLevel)("sodaBody", sodaBody)("sodaSpeed", sodaSpeed)("sodaRise",
                                                                                                       sodaRise);
}

void FloodGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    Project::onSlotContentPrepareToDestroy.Add(*this, &FloodGoal::OnSlotContentPrepareToDestroy);
    count = info[targetCount_parameter].Int();
    // The cells of this level do not exist yet, so the water waits for the board.
    Project::onLevelCreate.Add(*this, &FloodGoal::UpdateSodaLevel);
    // Without a surface there is nothing to animate, so the routine is not started, but counting
    // and gravity work all the same.
    if (!sodaLevel) return;
    sodaLevel->SetActive(false);
    Project::onLevelStart.Add(*this, [this] { StartRoutine(Logic()); });
}

int FloodGoal::GetTargetCount(const LevelDesign& design) {
    return design.deep ? design.deepHeight : design.height();
}

// Needs the current session, which `SetInfo` does not have yet.
int FloodGoal::Target() const {
    return GetTargetCount(SessionInfo::current->design);
}

bool FloodGoal::IsComplete() {
    return count >= Target();
}

std::string FloodGoal::GetTargetText(const LevelDesign& design, const LevelGoalInfo&) const {
    return std::to_string(GetTargetCount(design));
}

void FloodGoal::ShowValue(TargetCounter& shown) {
    const int left = Target() - count;
    if (left >= 1) {
        shown.ShowValue(std::to_string(left));
        return;
    }
    shown.Complete();
    // Height 0 also hides the body, so a finished goal shows a drained board at once. A surface
    // that `Logic` has not switched on yet is left alone.
    if (sodaLevel && sodaLevel->ActiveSelf()) PlaceWater({sodaLevel->LocalPosition().x, 0});
}

int FloodGoal::GetAssess(Slot& slot) {
    const Ref<ISlotContent> content = slot.GetCurrentContent();
    if (!content) return 0;
    // The large rating is meant to put a cell with a buoy ahead of cells rated by their ordinary
    // reward.
    return content->EqualContent(sodaChip) ? worthOfABuoy : RewardOf(slot);
}

int FloodGoal::ChangeDeepIndex() {
    const SessionInfo& session = *SessionInfo::current;
    // With 7 rows of water, the window at row 2 and a height of 8, this gives 7 - 2 - 4 = 1, one
    // row up. It is 0 once the line is in the middle.
    return count - session.deepIndex - session.design.height() / 2;
}

void FloodGoal::OnSlotContentPrepareToDestroy(ISlotContent& content) {
    if (!content.EqualContent(sodaChip) || IsComplete()) return;
    const auto flight = PrepareFlight(content, _counter, [this] { Raise(); });
    if (!flight) return;
    if (content.colored()) flight->Repaint(content.colored()->color());
    flight->Play();
}

// Runs before the `Control` call that `PrepareFlight` adds on arrival, so the counters already
// show the new row.
void FloodGoal::Raise() {
    // Icons of buoys collected at the very end may still land after the water reached the top.
    count = std::min(count + 1, Target());
    UpdateSodaLevel();
}

// With count 3, rows 2 and 3 get no direction, rows 0 and 1 point up, and rows from 4 on point
// down. At 0 and at the target every cell points down.
void FloodGoal::UpdateSodaLevel() {
    const bool rising = count >= 1 && count != Target();
    for (const Ref<Slot>& slot : *Slot::all) {
        const int y = slot->y();
        if (!rising)
            FallTowards(*slot, Side::Bottom);
        else if (y == count - 1 || y == count)
            FallTowards(*slot, std::nullopt);
        else
            FallTowards(*slot, y > count ? Side::Bottom : Side::Top);
    }
    // A second pass, so that each cell is worked out when all the directions are already new.
    for (const Ref<Slot>& slot : *Slot::all) slot->CulculateFallingSlot();
}

Routine FloodGoal::Logic() {
    // Matches no count, so the water moves into place once even when the count is 0.
    int shown = -1;
    co_await Until([] { return SessionInfo::current && SessionInfo::current->isPlaying; });
    FieldAssistant::main->PutAtOrigin(*sodaLevel);
    sodaLevel->SetActive(true);
    for (const Ref<Sprite>& sprite : sodaLevel->GetComponentsInChildren<Sprite>(Search::WithInactive))
        if (sprite->mode == Sprite::Mode::Tiled) sprite->size.x = BoardWidth();
    PlaceWater({BoardMiddle(), static_cast<float>(count) * Project::main->slot_offset - sodaRise});
    while (true) {
        if (shown == count) {
            co_await NextFrame();
            continue;
        }
        // `count` is read again on every frame of the climb, so a buoy that lands meanwhile only
        // shifts the destination, without a second sound.
        if (sound) sound->Play("FloodLevel");
        Log::Info("FloodLevel");
        while (!MoveWater(count)) co_await NextFrame();
        shown = count;
    }
}

// One frame's step, true on arrival. At 5 cells a second, a frame of 0.02 s moves the water a
// tenth of a cell. The target row is replaced by height 0, which makes the full board drain.
bool FloodGoal::MoveWater(int level) {
    const Vec2 destination{BoardMiddle(),
                           static_cast<float>(level == Target() ? 0 : level) * Project::main->slot_offset};
    const float step = sodaSpeed * Project::main->slot_offset * Time::Delta();
    PlaceWater(MoveTowards(sodaLevel->LocalPosition(), destination, step));
    return sodaLevel->LocalPosition() == destination;
}

void FloodGoal::PlaceWater(Vec2 position) const {
    sodaLevel->SetLocalPosition(position);
    if (!sodaBody) return;
    // The body hangs from the surface to the board's foot, and is gone when the water has drained.
    const float depth = std::max(position.y, 0.0f);
    sodaBody->size = {BoardWidth(), depth};
    // The body is placed by its centre: at depth 4 it sits 2 below the surface and reaches down to
    // the foot.
    sodaBody->Owner().SetLocalPosition({0, -depth / 2});
    sodaBody->Owner().SetActive(depth > 0);
}

void FloodGoal::Serialize(pugi::xml_node element) const {
    Xml::Set(element, targetCount_parameter, count);
}

void FloodGoal::Deserialize(pugi::xml_node element, LevelGoalInfo& info) const {
    // Without the attribute the entry keeps the amount it already has.
    if (element.attribute(targetCount_parameter) != nullptr)
        info[targetCount_parameter].SetInt(Xml::Int(element, targetCount_parameter));
}

bool SodaGoalReaction::IsSuitable() const {
    return SessionInfo::current->IsLevelGoal<FloodGoal>();
}

Routine SodaGoalReaction::React() {
    // A buoy that is already being destroyed does not count as in play, so its replacements need
    // not wait for it to vanish.
    const bool buoyInPlay = ILiveContent::Contains<LifeBuoyChip>(
        [](const LifeBuoyChip& buoy) { return buoy.isActiveContent() && !buoy.destroying; });
    if (buoyInPlay) co_return;
    for (int i = 0; i < 2; ++i) {
        FieldAssistant::main->Add<LifeBuoyChip>();
        co_await Seconds(pause);
    }
}
