/*
 * Changes which neighbouring cells a content can pass between, once the board's cells and contents
 * are in place. Wall reads its fences from the level's flags and BarrierExtension from contents in
 * the cells; both cut links side by side and then have the whole board work out its falling again.
 * AntiGravitation instead replaces the falling sides themselves, cell by cell. All three work on
 * Slot::all, which must be filled before Setup runs.
 */
#include "board/extensions/walls.h"

#include "board/field_assistant.h"
#include "board/level/slot_settings.h"
#include "board/meshes/border_renderer.h"
#include "board/slot.h"
#include "core/utils/collections.h"
#include "rules/session/session_info.h"

namespace {

void RecalculateFalling() {
    for (const Ref<Slot>& slot : *Slot::all) slot->CulculateFallingSlot();
}

/// The flag's name for a straight side.
const char* FlagOf(Side side) {
    switch (side) {
        case Side::Right:
            return "Right";
        case Side::Top:
            return "Top";
        case Side::Left:
            return "Left";
        default:
            return "Bottom";
    }
}

/// On every cell of the board, in play or not: the window of a deep level moves on to the cells below.
Ref<IBarrier> BarrierAt(int2 coord) {
    const Ref<Slot>& slot = Slot::all->Get(coord);
    return slot ? slot->GetModifier<IBarrier>() : nullptr;
}

}  // namespace

// ---- Wall

Wall::Coord Wall::GetCoord(int2 coord, Side side, const Cells& slots) {
    const int2 near = coord + side;
    // Diagonal sides and neighbours that the design does not list have no wall.
    if (!Utils::IsStraight(side) || !slots.contains({near.x, near.y})) return {};
    // Both cells of a pair arrive at the same flag: (3, 2) looking right and (4, 2) looking left
    // both give (4, 2) with vert set.
    const bool onNeighbour = side == Side::Top || side == Side::Right;
    return {true, onNeighbour ? near : coord, side == Side::Right || side == Side::Left};
}

bool Wall::IsWall(int2 coord, Side side, const Cells& slots, const LevelExtensionInfo& info) {
    const Coord wall = GetCoord(coord, side, slots);
    if (!wall.exist) return false;
    const SlotExtension* flags = info.GetSlot(wall.coord);
    return (flags != nullptr) && (*flags)[wall.vert ? vertKey : horizKey].Bool();
}

void Wall::Setup(LevelExtensionInfo& info) {
    Cells cells;
    // The pointers lead into the design's own list, so the map is for use within this call.
    for (const SlotSettings& record : SessionInfo::current->design.slots)
        cells[{record.position.x, record.position.y}] = &record;

    std::vector<int2> leftEdges;
    std::vector<int2> bottomEdges;
    for (const Ref<Slot>& slot : *Slot::all) {
        for (const Side side : Utils::straightSides) {
            // Each wall is met twice, once from either cell, and each cell walls off its own side.
            if (!Slot::HasSlot(slot->position + side) || !IsWall(slot->position, side, cells, info)) continue;
            slot->WallOff(side);
            // An edge is noted from one cell of the pair only, so that it is not listed twice: a
            // horizontal one from the lower cell, under the name of the upper, and a vertical one
            // from the right cell.
            if (side == Side::Top) bottomEdges.push_back(slot->position + int2::up);
            if (side == Side::Left) leftEdges.push_back(slot->position);
        }
    }
    RecalculateFalling();

    FieldAssistant::main->PutAtOrigin(Owner());
    if (const Ref<BorderRenderer> renderer = GetComponent<BorderRenderer>())
        renderer->Rebuild(std::move(leftEdges), std::move(bottomEdges));
}

// ---- BarrierExtension

void BarrierExtension::IsContainBarrier(int2 coord, Slot& slot, Side side) {
    if (const Ref<IBarrier> barrier = BarrierAt(coord); barrier && barrier->HasWall(side)) slot.CutLink(side);
}

// Looks for the fence on the neighbour's side that faces back: for the cell to the right, that is
// its left side. Without this, a barrier would cut only the links of its own cell.
void BarrierExtension::IsContainBarrierWithNear(int2 coord, Slot& slot, Side side) {
    const Ref<IBarrier> barrier = BarrierAt(coord + side);
    if (!barrier) return;
    for (const Side fenced : Utils::straightSides)
        if (barrier->HasWall(fenced) && coord + side + fenced == coord) slot.CutLink(side);
}

void BarrierExtension::Setup(LevelExtensionInfo& /*info*/) {
    for (const Ref<Slot>& slot : *Slot::all) {
        for (const Side side : Utils::straightSides) {
            if (!Slot::HasSlot(slot->position + side)) continue;
            IsContainBarrier(slot->position, *slot, side);
            IsContainBarrierWithNear(slot->position, *slot, side);
        }
    }
    RecalculateFalling();
}

// ---- AntiGravitation

void AntiGravitation::Setup(LevelExtensionInfo& info) {
    for (const Ref<Slot>& slot : *Slot::all) {
        // Cleared before the flags are looked up, so that a cell without any ends up with no
        // falling side at all.
        slot->falling.clear();
        const SlotExtension* flags = info.GetSlot(slot->position);
        if (!flags) continue;
        for (const Side side : Utils::straightSides)
            if ((*flags)[FlagOf(side)].Bool()) slot->falling[side] = {};
        // Runs once the set of sides is complete; several flags give a cell several sides.
        slot->CulculateFallingSlot();
    }
}
