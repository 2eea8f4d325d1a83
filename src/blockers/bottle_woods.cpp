/*
 * Runs two blockers that take several hits and show what is left as bottles. In the crate the
 * layer count alone decides which bottles are shown. The rack has its own Hit, because it matters
 * which potion goes: the neighbour filter or the kind of blast picks one, and DestroyBottle hides
 * it, lowers the layer and kills the rack at zero. Both save what is left in the form that
 * OnSetupByContentInfo reads back.
 */
#include "blockers/bottle_woods.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "board/bindings/set_sprite_color.h"
#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "core/random/picks.h"
#include "engine/data/fields.h"

// ---- The crate

void LargeWoodAndBottle::Fields(FieldList& fields) {
    IBigBlock::Fields(fields);
    fields("layer", layer)("bottles", bottles);
}

void LargeWoodAndBottle::Initialize() {
    IBigBlock::Initialize();
    ReactToNeighbours({.passesContext = false});
}

Names LargeWoodAndBottle::GetAnimationNames() const {
    Names names = IBigBlock::GetAnimationNames();
    names.emplace_back("Hit");
    return names;
}

void LargeWoodAndBottle::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    layer = info["layer"].Int();
    // _initialized is still false here, so the first showing of the bottles plays no clip or sound
    // and announces nothing.
    OnChangeLayer(layer);
    _initialized = true;
}

void LargeWoodAndBottle::OnChangeLayer(int remaining) {
    // Bottles go from the end of the list: with 4 remaining out of 6, indexes 0 to 3 stay and 4
    // and 5 are hidden. That is why the layer alone is enough to save.
    for (int i = 0; i < std::ssize(bottles); ++i)
        if (bottles[i]) bottles[i]->SetActive(i < remaining);
    if (!_initialized) return;
    PlayClip("Hit");
    PlayHitSound("Hit");
    Announce();
}

int LargeWoodAndBottle::Count() const {
    return static_cast<int>(
        std::ranges::count_if(bottles, [](const Ref<SceneObject>& bottle) { return bottle && bottle->ActiveSelf(); }));
}

void LargeWoodAndBottle::Serialize(pugi::xml_node element) const {
    Xml::Set(element, "layer", layer);
}

void LargeWoodAndBottle::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    entry["layer"].SetInt(Xml::Int(element, "layer"));
}

// ---- The rack

void LargeWoodAndColorBottle::ColorBottleInfo::Fields(FieldList& fields) {
    fields("color", color)("bottle", bottle);
}

void LargeWoodAndColorBottle::Fields(FieldList& fields) {
    IBigBlock::Fields(fields);
    fields("layer", layer)("icon", icon)("bottles", bottles)("bottleEffect", bottleEffect);
}

void LargeWoodAndColorBottle::Initialize() {
    IBigBlock::Initialize();
    // The filter also remembers the gem's colour, since Hit picks the potion by _targetColor.
    ReactToNeighbours({.colorBombs = false, .when = [this](const ISlotContent& chip) {
                           const ItemColor color = chip.colored()->color();
                           if (!HasColor(color)) return false;
                           _targetColor = color;
                           return true;
                       }});
}

bool LargeWoodAndColorBottle::IsStanding(int index) const {
    return index >= 0 && index < std::ssize(bottles) && bottles[index].bottle && bottles[index].bottle->ActiveSelf();
}

// Unknown matches any colour, so a call with no argument finds the first potion left.
int LargeWoodAndColorBottle::FindBottle(ItemColor color) const {
    for (int i = 0; i < std::ssize(bottles); ++i)
        if (IsStanding(i) && (ItemColorUtils::IsUnknown(color) || bottles[i].color == color)) return i;
    return -1;
}

// Unknown is refused first, because FindBottle would take it to mean any potion.
bool LargeWoodAndColorBottle::HasColor(ItemColor color) const {
    return !ItemColorUtils::IsUnknown(color) && FindBottle(color) >= 0;
}

Picture LargeWoodAndColorBottle::GetIcon() const {
    return icon ? icon->GetSprite(_targetColor) : Picture();
}

void LargeWoodAndColorBottle::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    layer = std::clamp(info["layer"].Int(), 0, static_cast<int>(bottles.size()));
    for (int i = 0; i < layer; ++i) {
        const ItemColor color = info[fmt::format(bottleColorKeyFormat, i)].ItemColor;
        bottles[i].color =
            ItemColorUtils::IsPhysicalColor(color) ? color : Utils::GetRandom(ItemColorUtils::physiscalColors);
    }
    SetupBottles();
}

void LargeWoodAndColorBottle::SetupBottles() {
    for (int i = 0; i < std::ssize(bottles); ++i) {
        const Ref<SceneObject>& bottle = bottles[i].bottle;
        if (!bottle) continue;
        bottle->SetActive(i < layer);
        if (i < layer) SetSpriteColor::SetAll(*bottle, bottles[i].color);
    }
}

int LargeWoodAndColorBottle::Hit(const HitContextPtr& hit) {
    if (destroying || !isActiveContent() || FindBottle() < 0 || hit == context) return 0;
    // Stored before a potion is chosen, so a context that takes nothing is used up as well.
    context = hit;

    int taken = -1;
    if (HasReason(hit, HitReason::PointExplosion)) {
        taken = FindBottle();
    } else if (HasReason(hit, HitReason::BombExplosion) && !hit->group.empty()) {
        taken = FindBottle();
        if (hit->index >= 0 && hit->index < std::ssize(hit->group) && hit->group[hit->index]) {
            const int2 struck = hit->group[hit->index]->position;
            // The list must hold the quarters in this order: 0 and 1 in the slot's own row, 2 and
            // 3 in the other. With the slot at (3, 4), a blast on (4, 5) gives 2 + 1 = 3. If that
            // potion is gone, the first one left goes instead.
            const int quarter = (struck.y == slot->y() ? 0 : 2) + (struck.x == slot->x() ? 0 : 1);
            if (IsStanding(quarter)) taken = quarter;
        }
    } else {
        taken = FindBottle(_targetColor);
    }
    return taken >= 0 ? DestroyBottle(taken) : 0;
}

int LargeWoodAndColorBottle::DestroyBottle(int index) {
    if (!IsStanding(index)) return 0;
    SceneObject& bottle = *bottles[index].bottle;
    bottle.SetActive(false);
    // Set before Announce, so that GetIcon already answers with the colour of this potion.
    _targetColor = bottles[index].color;
    if (const Ref<IEffect> splash = IEffect::Emit(bottleEffect, bottle.Position())) {
        splash->Repaint(_targetColor);
        splash->Play();
    }
    Announce();
    // A potion returns 1 and the last one destroyReward, so a rack of four brings 1 + 1 + 1 + 3 =
    // 6.
    if (--layer > 0) {
        PlayClip("LayerDown");
        PlayHitSound("LayerDown");
        return 1;
    }
    // The last potion takes the rack with it at once.
    PlaySound("Destroying");
    PlayEffect(destroyingEffect);
    Kill();
    return destroyReward();
}

void LargeWoodAndColorBottle::Serialize(pugi::xml_node element) const {
    // The potions that still stand, in order: those already taken need not come back.
    int saved = 0;
    // Keys are numbered afresh: if potions 1 and 3 are left, they are saved as bottle_0 and
    // bottle_1 with a layer of 2, so that loading can count from 0 up to the layer.
    for (int i = 0; i < std::ssize(bottles); ++i)
        if (IsStanding(i))
            Xml::Set(element, fmt::format(bottleColorKeyFormat, saved++).c_str(), static_cast<int>(bottles[i].color));
    Xml::Set(element, "layer", saved);
}

void LargeWoodAndColorBottle::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    const int saved = Xml::Int(element, "layer");
    entry["layer"].SetInt(saved);
    for (int i = 0; i < saved; ++i) {
        const std::string key = fmt::format(bottleColorKeyFormat, i);
        entry[key].ItemColor = ToItemColor(element, Xml::Int(element, key.c_str()));
    }
}
