#include "bombs/obstacles/stone_chip.h"

#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "engine/data/fields.h"

namespace {

/// The shell of a golden animal that is this thin or thinner gives way to any hit.
constexpr int bareLayer = 1;
/// The beetle sheds its gold when its shell is down to this.
constexpr int goldLayer = 2;
constexpr int wholeBeetle = 3;

}  // namespace

// ---- StoneChip

void StoneChip::Initialize() {
    Layered::Initialize();
    ListenToNeighbours();
}

void StoneChip::ListenToNeighbours() {
    ReactToNeighbours();
}

// ---- ColorStone

void ColorStone::Initialize() {
    Colored::Initialize();
    ReactToNeighbours({.colorBombs = false, .ownColorOnly = true});
}

// ---- Pot

int Pot::Hit(const HitContextPtr& hit) {
    return IsExplosion(hit) ? Layered::Hit(hit) : 0;
}

// ---- RingingObstacle

Names RingingObstacle::GetSoundNames() const {
    Names names = Layered::GetSoundNames();
    names.emplace_back("Hit");
    return names;
}

void RingingObstacle::OnChangeLayer(int remaining) {
    Layered::OnChangeLayer(remaining);
    PlaySound("Hit");
}

// ---- Lamp

void Lamp::Initialize() {
    RingingObstacle::Initialize();
    ReactToNeighbours({.adjacentOnly = true});
}

// ---- GoldenAnimal

void GoldenAnimal::Initialize() {
    RingingObstacle::Initialize();
    ReactToNeighbours({.adjacentOnly = true, .when = [this](const ISlotContent&) { return layer <= bareLayer; }});
}

int GoldenAnimal::Hit(const HitContextPtr& hit) {
    return layer <= bareLayer || IsExplosion(hit) ? Layered::Hit(hit) : 0;
}

// ---- GoldenBeetle

void GoldenBeetle::Fields(FieldList& fields) {
    GoldenAnimal::Fields(fields);
    fields("goldEffect", goldEffect);
}

void GoldenBeetle::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    // A level always sets it out whole; only a saved game says otherwise.
    GoldenAnimal::OnSetupByContentInfo(cell, info);
    if (!info.HasParameter("layer")) SetLayer(wholeBeetle);
}

void GoldenBeetle::OnChangeLayer(int remaining) {
    GoldenAnimal::OnChangeLayer(remaining);
    if (remaining == goldLayer) PlayEffect(goldEffect);
}
