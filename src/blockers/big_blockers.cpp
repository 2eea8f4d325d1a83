/*
 * Runs three blockers that span several cells and wear down layer by layer. Setup picks the
 * starting layer, from a saved session or whole; Hit decides which hits count, and OnChangeLayer
 * answers each lost layer with sound, clips and effects. The statue and the vault only change
 * their looks as they wear. The snake also loses a drawn piece and gives back a cell with each
 * layer, so its layer, elements and slots must shrink together.
 */
#include "blockers/big_blockers.h"

#include <algorithm>

#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"

// ---- BlackStoneJaguar

void BlackStoneJaguar::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("destroyEffect", destroyEffect);
}

void BlackStoneJaguar::Initialize() {
    Layered::Initialize();
    // A whole match along its side, or a whole blast over it, is one layer.
    ReactToNeighbours({.oncePerContext = true});
}

std::vector<int2> BlackStoneJaguar::Shape() const {
    std::vector<int2> shape;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) shape.emplace_back(x, y);
    return shape;
}

namespace {

/// The layers that a saved session left; a level starts whole.
int LayersToStartWith(const SlotContent& info, int whole) {
    // Zero or less means that nothing was saved, and a number above the whole is cut down. With a
    // whole of 9, a saved 4 gives 4, 12 gives 9 and 0 gives 9.
    const int saved = info["layer"].Int();
    return saved > 0 ? std::min(saved, whole) : whole;
}

}  // namespace

void BlackStoneJaguar::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    SetLayer(LayersToStartWith(info, GetLayerCount()));
}

void BlackStoneJaguar::OnChangeLayer(int remaining) {
    // The roar is kept for the change that leaves a single layer.
    PlaySound(remaining == 1 ? "JaguarRoaring" : "LightOn");
    PlayClip("LayerDown");
    ShowLayer();
    PlayEffect(destroyingEffect);
}

Routine BlackStoneJaguar::Destroying() {
    PlaySound("Destroying");
    // The cells of Shape() run from (0, 0) to (2, 2), so the effect is shifted the same way, off
    // the statue's own position.
    if (const Ref<IEffect> effect = IEffect::Emit(destroyEffect, Position() + Vec2(0.75f))) effect->Play();
    co_return;
}

// ---- DiamondVault

void DiamondVault::Fields(FieldList& fields) {
    Layered::Fields(fields);
    fields("doorEffect", doorEffect)("arrow", arrow)("diamond", diamond);
}

int DiamondVault::Hit(const HitContextPtr& hit) {
    // Any other hit returns 0 before it reaches the layers, so matches leave the dial where it is.
    return IsExplosion(hit) ? Layered::Hit(hit) : 0;
}

void DiamondVault::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    SetLayer(LayersToStartWith(info, GetLayerCount()));
}

void DiamondVault::ShowLayer() {
    // Layer 1 is the open vault: the dial and arrow are hidden and the diamond shows, so there is
    // no angle left to set.
    const bool closed = layer >= 2;
    if (layerRenderer) layerRenderer->Owner().SetActive(closed);
    if (arrow) arrow->SetActive(closed);
    if (diamond) diamond->SetActive(!closed);
    if (!closed) return;
    // Layer 7 gives step 5 and angle 0, layer 2 gives step 0 and angle -360. The clamp keeps the
    // step within the six angles; the sprite list may be shorter, so its length is checked apart.
    const int step = std::clamp(layer, 2, 7) - 2;
    if (layerRenderer && step < static_cast<int>(layerSprites.size())) layerRenderer->SetPicture(layerSprites[step]);
    if (arrow) arrow->SetLocalRotation(ArrowRotations[step]);
}

void DiamondVault::OnChangeLayer(int remaining) {
    ShowLayer();
    Play("Hit");
    if (remaining >= 2) {
        PlaySound("TurnDia");
        return;
    }
    // Reached once fewer than two layers are left, the same point at which ShowLayer swaps the
    // dial for the diamond.
    if (const Ref<IEffect> effect = IEffect::Emit(doorEffect, Position())) effect->Play();
    PlaySound("BreakVault");
}

Routine DiamondVault::Destroying() {
    PlaySound("Destroying");
    co_return;
}

// ---- SnakeStick

void SnakeStick::Fields(FieldList& fields) {
    Layered::Fields(fields);
    // The length is also the layer count, the height of the shape and the number of pieces, so
    // this one value keeps them in step.
    fields("columns", size.x)("length", size.y)("partTemplate", partTemplate)("headSprite", headSprite)("bodySprite",
                                                                                                        bodySprite);
    fields("tailSprite", tailSprite)("eyePs", eyePs);
}

std::vector<int2> SnakeStick::Shape() const {
    std::vector<int2> shape;
    // The snake's own cell is the top one: a length of 4 takes y from -3 to 0.
    for (int x = 0; x < size.x; ++x)
        for (int y = 1 - size.y; y <= 0; ++y) shape.emplace_back(x, y);
    return shape;
}

void SnakeStick::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    // Setup builds the body from nothing, so pieces of an earlier setup must go first.
    for (const Ref<Sprite>& piece : elements)
        if (piece) piece->Owner().Destroy();
    elements.clear();
    layer = size.y;
    if (!partTemplate) return;
    for (int i = 0; i < layer; ++i) {
        const Ref<SceneObject> icon = Owner().Find("Icon");
        const Ref<Sprite> piece = Instantiate(*partTemplate, icon ? icon : Ref<SceneObject>(Owner()));
        piece->Owner().SetActive(true);
        piece->Owner().SetLocalPosition(Vec2(0, -0.7f * static_cast<float>(i)));
        // The head is tested first, so a snake of length 1 is a head and not a tail.
        piece->SetPicture(i == 0 ? headSprite : i == layer - 1 ? tailSprite : bodySprite);
        elements.push_back(piece);
    }
    // A snake of a saved session has lost its tail already.
    for (const int left = LayersToStartWith(info, size.y); layer > left; --layer) DestroyElement(false);
}

int SnakeStick::Hit(const HitContextPtr& hit) {
    // A refused hit bites nothing, so the snake cannot run out of pieces before its layers.
    if (!IsExplosion(hit) || hit == context || !TakesHit(hit)) return 0;
    // The piece goes before the base takes the hit, because DestroyElement does nothing once the
    // layer is 0.
    DestroyElement(true);
    return Layered::Hit(hit);
}

void SnakeStick::DestroyElement(bool shown) {
    if (layer <= 0 || elements.empty()) return;
    if (const Ref<Sprite> tail = elements.back()) tail->Owner().Destroy();
    elements.pop_back();
    // The new last piece takes the tail's picture, unless it is the only one left: that is the
    // head, which keeps its own.
    if (elements.size() > 1) elements.back()->SetPicture(tailSprite);
    if (shown) Play("Hit");

    const auto inColumn = [this](const Ref<Slot>& cell) { return cell && cell->x() == slot->x(); };
    // Cells of other columns rank as the largest int, so they lose to any cell of the snake's own
    // column. If that column has no cell left, the search still returns some other cell, hence the
    // check after it.
    const auto lowest = std::ranges::min_element(
        slots, {}, [&](const Ref<Slot>& cell) { return inColumn(cell) ? cell->y() : std::numeric_limits<int>::max(); });
    if (lowest == slots.end() || !inColumn(*lowest)) return;
    const Ref<Slot> freed = *lowest;  // NOLINT(performance-unnecessary-copy-initialization): erased below
    // The cell is cleared only if it still holds this snake, so a block that took its place is
    // kept.
    if (freed->block == this) freed->block = {};
    slots.erase(lowest);
    // By now the cell is free in both cases; a quiet call, as in setup, only leaves out the
    // effects.
    if (!shown) return;
    if (const Ref<IEffect> effect = IEffect::Emit(destroyingEffect, freed->Position())) effect->Play();
    if (eyePs) eyePs->Play();
}
