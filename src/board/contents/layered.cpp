/*
 * Keeps a content's `layer` within the pictures it has and shows the matching one. `Initialize`
 * and the setup from a level entry go through `SetLayer`, which clamps and redraws without
 * effects. A hit takes the other path: `ISlotContent::Hit` lowers `layer` itself and then calls
 * `OnChangeLayer`.
 */
#include "board/contents/layered.h"

#include <algorithm>
#include <pugixml.hpp>

#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"

void ShowLayerPicture(const Ref<Drawable>& renderer, const std::vector<Picture>& pictures, int layer) {
    if (!renderer || pictures.empty()) return;
    // With three pictures, layer 2 shows index 1, layer 0 shows index 0 and layer 5 shows index 2.
    renderer->SetPicture(pictures[std::clamp(layer, 1, static_cast<int>(pictures.size())) - 1]);
}

template <class Base>
void Layered<Base>::Fields(FieldList& fields) {
    Base::Fields(fields);
    const LayerFieldNames names = LayerFields();
    fields("layer", layer)(names.renderer, layerRenderer)(names.sprites, layerSprites);
    fields("layerDownEffect", layerDownEffect);
}

template <class Base>
void Layered<Base>::Initialize() {
    Base::Initialize();
    SetLayer(layer);
}

template <class Base>
int Layered<Base>::GetLayerCount() const {
    // At least 1 even without pictures, because `std::clamp` in `SetLayer` needs an upper bound
    // that is not below its lower one.
    return std::max(1, static_cast<int>(layerSprites.size()));
}

template <class Base>
void Layered<Base>::SetLayer(int count) {
    layer = std::clamp(count, 1, GetLayerCount());
    ShowLayer();
}

template <class Base>
void Layered<Base>::ShowLayer() {
    ShowLayerPicture(layerRenderer, layerSprites, layer);
}

template <class Base>
void Layered<Base>::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    SetLayer(info["layer"].Int());
}

template <class Base>
void Layered<Base>::OnChangeLayer(int /*remaining*/) {
    ShowLayer();
    this->PlayClip("LayerDown");
    this->PlayHitSound("LayerDown");
    this->PlayEffect(layerDownEffect ? layerDownEffect : this->destroyingEffect);
}

template <class Base>
void Layered<Base>::Serialize(pugi::xml_node element) const {
    Xml::Set(element, "layer", layer);
}

template <class Base>
void Layered<Base>::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    // The number is stored as read; `SetLayer` clamps it when the content is set up from this
    // entry.
    entry["layer"].SetInt(Xml::Int(element, "layer"));
}

// The member bodies are visible only in this source file, so each base needs a line here to match
// its `extern template` in the header. Another base would not link without one.
template class Layered<IChip>;
template class Layered<IBlock>;
template class Layered<ISlotModifier>;
template class Layered<IBigBlock>;
template class Layered<IBigModifier>;
