/*
 * Runs a blocker whose colour decides which gems beside it can break it, and the reaction that
 * changes that colour after a move. The colour and the layer together select the picture, so a
 * change to either ends in ShowPicture. Setup takes both from the level or a saved session, over
 * the full layer that Initialize sets.
 */
#include "blockers/color_crystal.h"

#include <pugixml.hpp>

#include "board/contents/colored.h"
#include "board/contents/layered.h"
#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "core/random/picks.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"

namespace {

constexpr float stepPause = 0.15f;  // seconds

}  // namespace

void ColorCrystal::InfoData::Fields(FieldList& fields) {
    fields("color", color)("sprites", sprites);
}

void ColorCrystal::Fields(FieldList& fields) {
    IBigBlock::Fields(fields);
    fields("layerChangeEffect", layerChangeEffect)("layerRenderer", layerRenderer)("datas", datas);
}

void ColorCrystal::Initialize() {
    IBigBlock::Initialize();
    layer = GetLayerCount();
    ReactToNeighbours({.colorBombs = false, .oncePerContext = true, .when = [this](const ISlotContent& chip) {
                           return chip.colored()->color() == _color;
                       }});
}

void ColorCrystal::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    const ItemColor wanted = info["color"].ItemColor;
    SetColor(Utils::Has(RandomColors, wanted) ? wanted : Utils::GetRandom(RandomColors));
    // Only a saved session knows of spires already broken.
    if (info.HasParameter("layer")) layer = std::clamp(info["layer"].Int(), 1, GetLayerCount());
    // SetColor has already drawn the crystal, but with the layer from Initialize, so a restored
    // layer needs a second drawing.
    ShowPicture();
}

void ColorCrystal::SetColor(ItemColor next) {
    _color = next;
    ShowPicture();
}

void ColorCrystal::NextColor() {
    const auto* const at = std::ranges::find(RandomColors, _color);
    // Blue, the last, wraps round to Red, and so does a colour that is not in the list.
    SetColor(at == RandomColors.end() || at + 1 == RandomColors.end() ? RandomColors.front() : *(at + 1));
}

void ColorCrystal::ShowPicture() {
    if (const auto data = std::ranges::find(datas, _color, &InfoData::color); data != datas.end())
        ShowLayerPicture(layerRenderer, data->sprites, layer);
}

// The picture is drawn from the layer field and not from the argument, so the field must hold the
// new count by now.
void ColorCrystal::OnChangeLayer(int /*remaining*/) {
    PlaySound("Hit");
    PlayClip("Hit");
    ShowPicture();
    if (const Ref<IEffect> effect = IEffect::Emit(layerChangeEffect, Middle())) {
        effect->Repaint(_color);
        effect->Play();
    }
}

Routine ColorCrystal::Destroying() {
    PlaySound("Destroying");
    co_await PlayClipAndWait("Complete");
}

void ColorCrystal::Serialize(pugi::xml_node element) const {
    SaveColor(element, _color);
    Xml::Set(element, "layer", layer);
}

void ColorCrystal::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    RestoreColor(element, entry);
    // Left out when it was not saved, since setup takes the mere presence of the layer as the sign
    // of a saved session.
    if (element.attribute("layer") != nullptr) entry["layer"].SetInt(Xml::Int(element, "layer"));
}

Routine ColorCrystalReaction::React() {
    const auto crystals = ILiveContent::GetAll<ColorCrystal>(
        [](ColorCrystal& crystal) { return crystal.isActiveContent() && !crystal.destroying; });
    // With no crystal in play the move costs neither the pause nor another round of gravity.
    if (crystals.empty()) co_return;
    for (const Ref<ColorCrystal>& crystal : crystals) crystal->NextColor();
    co_await Seconds(stepPause);
    co_yield ReactionResult::Gravity;
}
