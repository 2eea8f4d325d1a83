#include "board/contents/teleport.h"

#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

constexpr const char* targetParameter = "target";

/// Chips move only while they fall; a chip left waiting at the entrance wakes the board, as a generator does.
bool IsFalling() {
    const SessionInfo& session = *SessionInfo::current;
    if (!session.isPlaying || !session.rule) return false;
    if (session.rule->GetMode() == PlayingMode::Wait) session.rule->SetMode(PlayingMode::Gravity);
    return session.rule->GetMode() == PlayingMode::Gravity;
}

/// A chip this near the middle of the cell has arrived: a sixth of a cell's size, squared.
bool HasArrived(const IChip& chip, const Slot& cell) {
    const float reach = Project::main->slot_offset * Project::main->slot_offset / 6;
    const Vec2 offset = chip.Position() - cell.Position();
    return offset.x * offset.x + offset.y * offset.y <= reach;
}

}  // namespace

bool Teleport::IsTagVisible(const SlotSettings& record) {
    return record.HasContent("Teleport");
}

void Teleport::Fields(FieldList& fields) {
    ISlotModifier::Fields(fields);
    fields("enter", enter)("exit", exit)("delay", delay);
}

Names Teleport::GetSoundNames() const {
    Names names = ISlotModifier::GetSoundNames();
    names.emplace_back("Teleport");
    return names;
}

void Teleport::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    const int2 coordinate = info[targetParameter].Coordinate;
    if (const Ref<Slot>& exitCell = Slot::HasSlot(coordinate)) {
        target_postion = coordinate;
        target = exitCell;
        if (exit) {
            exit->SetParent(target->Owner(), false);
            exit->SetLocalPosition(Vec2(0));
        }
    }
    if (!target) RemoveItself();
}

void Teleport::RemoveItself() {
    Detach();
    // Its exit marker may live under another cell, which outlasts it.
    if (exit) exit->Destroy();
    Kill();
}

void Teleport::OnUpdate() {
    if (!target || !slot) return;
    const Ref<IChip> chip = slot->chip();  // not a reference: the cell lets go of it on the way
    if (!chip || chip->destroying || target->chip() || slot->block || target->block || !IsFalling()) return;

    const auto now = static_cast<float>(Time::Now());
    if (now < lastTime + delay) return;
    lastTime = now;
    if (HasArrived(*chip, *slot)) TeleportChip(chip, target);
}

void Teleport::TeleportChip(const Ref<IChip>& chip, const Ref<Slot>& destination) {
    if (!chip || !chip->slot || chip->destroying || !destination || destination->chip()) return;
    if (destination->block && !destination->block->CanItContainChip()) return;
    destination->SetChip(chip);
    chip->Owner().SetPosition(destination->Position());
    PlaySound("Teleport");
}

void Teleport::Serialize(pugi::xml_node element) const {
    Xml::Set(element, targetParameter, target_postion.ToString());
}

void Teleport::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    entry[targetParameter].Coordinate = int2::Parse(Xml::Text(element, targetParameter));
}
