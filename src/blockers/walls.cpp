/*
 * Handles fences on the edges of cells and arrows that add cells to the board. A fence between two
 * cells can be recorded in both, and SetSide changes the two records together; a bomb blast takes
 * sides down through it, and CalculateFallingSlots then restores links and falling paths. An arrow
 * acts when its cell holds a coloured chip that can match and takes a hit: Hit checks the level's
 * area, Grow builds and fills the new cell, and the board mesh is rebuilt.
 */
#include "blockers/walls.h"

#include <pugixml.hpp>

#include "blockers/blocker_kit.h"
#include "blockers/floors.h"
#include "board/chip_physic.h"
#include "board/contents/chip.h"
#include "board/contents/simple_chip.h"
#include "board/field_assistant.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "board/meshes/slot_renderer.h"
#include "core/utils/collections.h"
#include "rules/level_rule.h"
#include "rules/session/session_info.h"

namespace {

bool InLevel(int2 position) {
    return SessionInfo::current->activeArea.IsItInclude(position);
}

/// Also beyond the window of a deep level, where the fence's other side may lie.
Ref<Barrier> BarrierAt(int2 position) {
    const Ref<Slot>& cell = Slot::all->Get(position);
    return cell ? cell->GetModifier<Barrier>() : nullptr;
}

}  // namespace

// ---- Barrier

bool Barrier::operator[](Side side) const {
    const auto found = directions.find(side);
    return found != directions.end() && found->second;
}

void Barrier::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    Blockers::ReadSides(info, directions);
    UpdateBarriers();
}

// Neighbours share an edge, so it is drawn once: of two active cells side by side, the right one
// shows its Left and the left one hides its Right.
void Barrier::UpdateBarriers() {
    for (const Side side : Blockers::savedSides) {
        bool shown = (*this)[side];
        // The neighbour's own fence stands there.
        if ((side == Side::Bottom || side == Side::Right) && slot && Slot::allActive->Get(slot->position + side))
            shown = false;
        Blockers::ShowChild(*this, EnumName(side), shown);
    }
}

void Barrier::SetSide(Side side, bool value) {
    directions[side] = value;
    if (!slot) return;
    if (const Ref<Barrier> near = BarrierAt(slot->position + side); near && near != this) {
        // Writes to the neighbour's map directly, as calling SetSide there would come back here
        // without end.
        near->directions[Utils::MirrorSide(side)] = value;
        near->UpdateBarriers();
        if (!value) near->CalculateFallingSlots({Utils::MirrorSide(side)});
    }
}

int Barrier::Hit(const HitContextPtr& hit) {
    if (!HasReason(hit, HitReason::BombExplosion) || !slot) return 0;
    if (!Utils::Contains(Blockers::savedSides, [this](Side side) { return (*this)[side]; })) return 0;

    // The blast works by axis: with the left neighbour in the group, both Left and Right fall
    // while Top and Bottom stand. An empty group brings down all four.
    std::vector<Side> down;
    const auto inGroup = [&](Side side) {
        return Utils::Contains(hit->group,
                               [&](const Ref<Slot>& cell) { return cell && cell->position == slot->position + side; });
    };
    if (hit->group.empty()) {
        down = {Side::Top, Side::Bottom, Side::Left, Side::Right};
    } else {
        if (inGroup(Side::Left) || inGroup(Side::Right)) down.insert(down.end(), {Side::Left, Side::Right});
        if (inGroup(Side::Top) || inGroup(Side::Bottom)) down.insert(down.end(), {Side::Top, Side::Bottom});
    }
    // Only standing sides are kept, so links are restored just where a fence really fell.
    std::erase_if(down, [this](Side side) { return !(*this)[side]; });
    for (const Side side : down) SetSide(side, false);
    UpdateBarriers();
    CalculateFallingSlots(down);
    return 0;
}

// Both ends of a link are restored before either cell works out where its chips fall. `slot` must
// be set, and the sides must already be cleared in `directions`.
void Barrier::CalculateFallingSlots(const std::vector<Side>& fallen) {
    for (const Side side : fallen) {
        const Ref<Slot> near = Slot::all->Get(slot->position + side);
        if (!near) continue;
        slot->RestoreLink(side);
        near->RestoreLink(Utils::MirrorSide(side));
        slot->CulculateFallingSlot();
        near->CulculateFallingSlot();
    }
}

void Barrier::Serialize(pugi::xml_node element) const {
    Blockers::SaveSides(element, directions);
}

void Barrier::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    Blockers::RestoreSides(element, entry);
}

// ---- ExtendableModifier

void ExtendableModifier::SetMoveDirection(Side side) {
    moveDirection = side;
    UpdateDirection();
}

void ExtendableModifier::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    SetMoveDirection(static_cast<Side>(info["direction"].Int()));
}

void ExtendableModifier::UpdateDirection() {
    for (const Side side : Blockers::savedSides) Blockers::ShowChild(*this, EnumName(side), side == moveDirection);
    // A cell already ahead leaves nothing to grow, so the arrow is hidden.
    if (slot && Slot::HasSlot(slot->position + moveDirection)) {
        Hide();
        return;
    }
    RebuildSlotRenderer();
}

void ExtendableModifier::RebuildSlotRenderer() {
    const Ref<LevelRule>& rule = SessionInfo::current->rule;
    if (!rule || !rule->slotRenderer) return;
    std::vector<int2> cells;
    for (const Ref<Slot>& cell : *Slot::all) cells.push_back(cell->position);
    for (const Ref<SlotRenderer>& board : ILiveContent::GetAll<SlotRenderer>({}, rule->slotRenderer)) {
        // The list is moved away here, which works because the loop ends after the first board.
        board->Rebuild(std::move(cells));
        break;
    }
}

int ExtendableModifier::Hit(const HitContextPtr& hit) {
    if (!slot || !TakesHit(hit)) return 0;
    const Ref<ISlotContent> current = slot->GetCurrentContent();
    if (!current.Is<IChip>() || !current->colored() || current.Is<ICannotMatch>()) return 0;

    const int2 target = slot->position + moveDirection;
    // The board grows only into the room that the level's grid leaves it, where the camera shows it.
    if (!InLevel(target)) return 0;
    // If the cell already exists, growth is skipped but the hit still goes on to the base class.
    // Grow reads `slot` and copies this arrow, so it runs before that.
    if (!Slot::HasSlot(target)) Grow(target);
    RebuildSlotRenderer();
    return ISlotModifier::Hit(hit);
}

void ExtendableModifier::Grow(int2 target) {
    const Ref<Slot> cell = FieldAssistant::main->CreateSlot(target);
    // Only the new cell's links are made: walls stay up and a tutorial keeps its cells.
    Slot::LinkAll();
    SessionInfo::current->chipPhysic->Initialize();

    // The arrow is passed on only if the cell after the new one is also inside the level. Pointing
    // along +x from (3,4), it makes (4,4), which gets a copy only if (5,4) is in the area.
    if (InLevel(target + moveDirection)) {
        const auto arrow =
            FieldAssistant::main->CreateNewContent(Ref<ISlotContent>(this), cell).As<ExtendableModifier>();
        if (arrow) arrow->SetMoveDirection(moveDirection);
    }
    // A tile under the arrow spreads to the new cell, and the copy gets layer 2 whatever is left
    // of the source.
    if (const Ref<Tile> tile = slot->GetModifier<Tile>()) {
        if (const auto copy = FieldAssistant::main->CreateNewContent(Ref<ISlotContent>(tile), cell).As<Tile>())
            copy->SetLayer(2);
    }
    // The new cell starts with a gem, as every cell of the board did.
    FieldAssistant::main->Add<SimpleChip>(cell);
}

void ExtendableModifier::Serialize(pugi::xml_node element) const {
    Xml::Set(element, "direction", static_cast<int>(moveDirection));
}

void ExtendableModifier::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    entry["direction"].SetInt(Xml::Int(element, "direction"));
}
