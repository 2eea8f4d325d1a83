#pragma once

#include "board/contents/big_object.h"
#include "board/contents/chip.h"
#include "engine/draw/picture.h"

class Drawable;

/// Shows the picture of that layer, the first for layer 1, or the nearest one for a layer that has none.
void ShowLayerPicture(const Ref<Drawable>& renderer, const std::vector<Picture>& pictures, int layer);

/// A content that shows one picture for each layer, takes its layers from the parameter "layer", saves them, and
/// plays the clip and the sound "LayerDown" with an effect when it loses one. `Base` is any of the five kinds of
/// content. Add `IDestroyable` unless it outlasts its last layer.
template <class Base>
class Layered : public Base, public ILayered, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;
    void Initialize() override;

    /// As many as it has pictures.
    int GetLayerCount() const override;
    /// Clamps to the layers that it can have, and shows the result quietly.
    void SetLayer(int count);

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    Ref<Drawable> layerRenderer;
    std::vector<Picture> layerSprites;  ///< From the last layer standing to the whole.
    Ref<IEffect> layerDownEffect;       ///< A template; without one, `destroyingEffect` plays.

protected:
    /// What its template calls the renderer and the pictures; a kind may have names of its own for them.
    struct LayerFieldNames {
        const char* renderer = "layerRenderer";
        const char* sprites = "layerSprites";
    };
    virtual LayerFieldNames LayerFields() const { return {}; }

    /// Makes the content look like its `layer`.
    virtual void ShowLayer();
};

extern template class Layered<IChip>;
extern template class Layered<IBlock>;
extern template class Layered<ISlotModifier>;
extern template class Layered<IBigBlock>;
extern template class Layered<IBigModifier>;
