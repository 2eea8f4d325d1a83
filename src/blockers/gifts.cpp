/*
 * Runs three layered blocks that matches beside them open or eat into. Each sets up its reaction
 * in Initialize, takes its look from the level's content info, and answers a lost layer through
 * OnChangeLayer or Destroying. Ribboned boxes pass their opening on to tied neighbours, a coloured
 * cake picks its picture by colour and layer, and a plain stack switches off one object per layer.
 * The first two also save their colour with the session.
 */
#include "blockers/gifts.h"

#include <pugixml.hpp>

#include "board/contents/colored.h"
#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"

// ---- RibbonsWithBows

void RibbonsWithBows::Initialize() {
    Layered::Initialize();
    ReactToNeighbours({.passesContext = false});
}

void RibbonsWithBows::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    Blockers::ReadSides(info, directions);
    Layered::OnSetupByContentInfo(cell, info);
    Repaint(this, info["color"].ItemColor);
    // Each side has a child object named after it. Indexing the map adds a false entry for a side
    // that wasn't read, so its ribbon is hidden rather than left as the template had it.
    for (const Side side : Blockers::savedSides) Blockers::ShowChild(*this, EnumName(side), directions[side]);
}

// The chain runs box by box: each struck neighbour waits in its own Destroying, so in a row of
// three the second is hit 0.2 s after the first opens and the third about 0.2 s after that.
Routine RibbonsWithBows::Destroying() {
    co_await Seconds(chainDelay);
    for (const Side side : Blockers::savedSides) {
        if (!directions[side]) continue;
        const Ref<Slot>& near = Slot::HasSlot(slot->position + side);
        if (!near) continue;
        if (const auto tied = near->GetCurrentContent().As<RibbonsWithBows>()) {
            // Cut to its last layer, the neighbour opens at this one hit however many layers it
            // had.
            tied->layer = 1;
            near->HitAndScore();
        }
    }
}

void RibbonsWithBows::Serialize(pugi::xml_node element) const {
    Blockers::SaveSides(element, directions);
    Layered::Serialize(element);
    SaveColor(element, color());
}

void RibbonsWithBows::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    Blockers::RestoreSides(element, entry);
    Layered::Deserialize(element, entry);
    RestoreColor(element, entry);
}

// ---- ColorSandwich

void ColorSandwich::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("_reds", _reds)("_greens", _greens)("_blues", _blues)("_yellows", _yellows)("_purples", _purples);
    fields("_oranges", _oranges);
}

void ColorSandwich::Initialize() {
    Layered::Initialize();
    ReactToNeighbours({.ownColorOnly = true});
}

// Null for a colour without pictures, in which case ShowLayer leaves the current picture alone.
const std::vector<Picture>* ColorSandwich::PicturesOf(ItemColor of) const {
    switch (of) {
        case ItemColor::Red:
            return &_reds;
        case ItemColor::Green:
            return &_greens;
        case ItemColor::Blue:
            return &_blues;
        case ItemColor::Yellow:
            return &_yellows;
        case ItemColor::Purple:
            return &_purples;
        case ItemColor::Orange:
            return &_oranges;
        default:
            return nullptr;
    }
}

void ColorSandwich::SetColor(ItemColor next) {
    IColored::SetColor(next);
    ShowLayer();
}

void ColorSandwich::ShowLayer() {
    if (const std::vector<Picture>* pictures = PicturesOf(color())) ShowLayerPicture(layerRenderer, *pictures, layer);
}

// The colour comes first so that the base setup already has a picture list to draw from. The flag
// comes last, so layer changes during a first setup play no effect.
void ColorSandwich::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    Repaint(this, info["color"].ItemColor);
    Layered::OnSetupByContentInfo(cell, info);
    initialized = true;
}

// Without content info, the colour is drawn at random from the level's.
void ColorSandwich::OnSetup(Slot& /*cell*/) {
    Repaint(this, RandomLevelColor());
    initialized = true;
}

void ColorSandwich::OnChangeLayer(int remaining) {
    if (remaining < 1) return;
    if (initialized) PlayEffect(destroyingEffect);
    ShowLayer();
    PlayClip("LayerDown");
    PlayHitSound("LayerDown");
}

void ColorSandwich::Serialize(pugi::xml_node element) const {
    Layered::Serialize(element);
    SaveColor(element, color());
}

void ColorSandwich::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    Layered::Deserialize(element, entry);
    RestoreColor(element, entry);
}

// ---- Sandwich

void Sandwich::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("layerObjects", layerObjects);
}

void Sandwich::Initialize() {
    Layered::Initialize();
    ReactToNeighbours();
}

void Sandwich::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    Layered::OnSetupByContentInfo(cell, info);
    RemoveLayersAbove(layer, false);
}

void Sandwich::OnChangeLayer(int remaining) {
    PlayClip("LayerDown");
    PlayHitSound("LayerDown");
    RemoveLayersAbove(remaining, remaining > 0);
}

void Sandwich::RemoveLayersAbove(int remaining, bool withEffect) {
    // Goes from the top down to index `remaining`: with 4 objects and 2 remaining, it removes 3
    // and then 2. The cast before the subtraction gives -1 for an empty list, so the loop doesn't
    // run.
    for (int index = static_cast<int>(layerObjects.size()) - 1; index >= std::max(remaining, 0); --index) {
        const Ref<SceneObject> object = layerObjects[index];
        // Layers taken off earlier are skipped, so a repeated call doesn't replay their effects.
        if (!object || !object->ActiveSelf()) continue;
        if (withEffect && layerDownEffect)
            if (const Ref<IEffect> effect = IEffect::Emit(layerDownEffect, object->Position())) effect->Play();
        object->SetActive(false);
    }
}

Routine Sandwich::Destroying() {
    // Clears whatever is still showing; with 0 remaining, no layer effect is emitted.
    OnChangeLayer(0);
    co_return;
}
