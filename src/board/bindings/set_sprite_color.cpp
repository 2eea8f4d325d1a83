/*
 * Applies a gem colour to whatever an object draws with. SetAll calls the virtual SetColor of
 * every binding below a root, and each kind answers in its own way: with a tint, a picture, a run
 * of pictures or an object switched on. They share FindDrawable, which looks the drawable up by
 * target and keeps it, so target has to be set before the first use.
 */
#include "board/bindings/set_sprite_color.h"

#include "core/utils/collections.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "engine/draw/ribbon.h"

void SetSpriteColor::SetAll(const SceneObject& root, ItemColor itemColor, bool changeAlpha) {
    for (const auto& binding : root.GetComponentsInChildren<SetSpriteColor>(Search::WithInactive))
        binding->SetColor(itemColor, changeAlpha);
}

void SetSpriteColor::Fields(FieldList& fields) {
    fields("target", target)("action", action)("sprites", sprites);
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha) {
    if (action == Action::ChangeColor) {
        const Color tint = RealColors::Get(itemColor);
        // Unless asked otherwise, the drawable keeps its own alpha, so a half faded sprite stays
        // half faded in its new colour.
        SetTint(changeAlpha ? tint : tint.WithAlpha(color().a));
    } else if (const Picture picture = GetSprite(itemColor)) {
        SetSprite(picture);
    }
}

Picture SetSpriteColor::GetSprite(ItemColor itemColor) const {
    return action == Action::ChangeSprite ? Utils::Get(sprites, itemColor) : Picture();
}

Color SetSpriteColor::color() const {
    return FindDrawable() ? drawable->color : Color();
}

void SetSpriteColor::SetTint(Color tint) {
    if (FindDrawable()) drawable->color = tint;
}

Picture SetSpriteColor::sprite() const {
    // The comparison relies on the order of the enum: Sprite and Image must stay the first two
    // targets.
    return target <= Target::Image && FindDrawable() ? drawable->GetPicture() : Picture();
}

void SetSpriteColor::SetSprite(const Picture& picture) {
    if (target <= Target::Image && FindDrawable()) drawable->SetPicture(picture);
}

Drawable* SetSpriteColor::FindDrawable() const {
    if (drawable) return drawable.Get();
    // Sprites, images and texts have their objects to themselves; the others may share one.
    if (target == Target::ParticleSystem) drawable = GetComponent<Particles>();
    if (target == Target::TrailRenderer) drawable = GetComponent<Trail>();
    if (target == Target::LineRenderer) drawable = GetComponent<Polyline>();
    if (target <= Target::Text) drawable = GetComponent<Drawable>();
    return drawable.Get();
}

SetParticleTextureFrameColor::SetParticleTextureFrameColor() {
    target = Target::ParticleSystem;
    action = Action::ChangeSprite;
}

void SetParticleTextureFrameColor::SetColor(ItemColor itemColor, bool /*changeAlpha*/) {
    const Picture picture = GetSprite(itemColor);
    // The picture is set directly because SetSprite turns down targets beyond Image, and this one
    // is a particle system.
    if (picture && FindDrawable()) FindDrawable()->SetPicture(picture);
}

void SetSequenceSpriteColor::Fields(FieldList& fields) {
    SetSpriteColor::Fields(fields);
    fields("sequences", sequences)("pause", pause)("timePerFrame", timePerFrame);
}

void SetSequenceSpriteColor::SetColor(ItemColor itemColor, bool /*changeAlpha*/) {
    shownColor = itemColor;
    // The frame number is not reset here. After frame 5, a new sequence of 3 pictures goes on with
    // (5 + 1) % 3 = 0, so the index stays in range. An empty sequence leaves the last picture and
    // halts OnUpdate.
    sequence = Utils::Get(sequences, itemColor);
    if (!FindDrawable()) Log::Warning("SetColor has error. {}", Owner().Parent() ? Owner().Parent()->name : "");
    if (!sequence.empty()) SetSprite(sequence.front());
}

void SetSequenceSpriteColor::Refresh() {
    SetColor(shownColor);
    frame = 0;
    timer = 0;
}

void SetSequenceSpriteColor::OnUpdate() {
    if (pause || sequence.empty()) return;
    timer += Time::Delta();
    if (timer < timePerFrame) return;
    // Time left over is dropped, so an update moves on by one picture at most, however long the
    // frame was.
    timer = 0;
    frame = (frame + 1) % sequence.size();
    SetSprite(sequence[frame]);
}

void SetSceneObjectColor::Fields(FieldList& fields) {
    SetSpriteColor::Fields(fields);
    fields("objects", objects);
}

void SetSceneObjectColor::SetColor(ItemColor itemColor, bool /*changeAlpha*/) {
    if (const Ref<SceneObject> object = Utils::Get(objects, itemColor)) object->SetActive(true);
}

void ColorContent::Fields(FieldList& fields) {
    fields("itemColor", itemColor);
}
