#pragma once

#include "board/contents/slot_content.h"

namespace BigObjectHelper {

/// Attaches a big content to every cell of its shape that is not yet in `slots`. Throws where a cell is missing.
void Setup(const Ref<Slot>& anchor, std::vector<Ref<Slot>>& slots, ISlotContent& content);

/// Two by two, with the anchor at the bottom left.
std::vector<int2> DefaultShape();

}  // namespace BigObjectHelper

/// A blocker or a modifier that is linked into several cells, and leaves them all when it goes.
template <class Base>
class BigContent : public Base, public IBigObject {
public:
    void Fields(FieldList& fields) override;

    const std::vector<Ref<Slot>>& GetSlots() const override { return slots; }
    void BigSetup(const Ref<Slot>& anchor) override;
    std::vector<int2> Shape() const override { return BigObjectHelper::DefaultShape(); }
    Color GetEditorColor() const override { return editorColor; }
    /// The middle of the cells that it covers, in the world.
    Vec2 Middle() const;

    Color editorColor;
    std::vector<Ref<Slot>> slots;

protected:
    void Detach() override;
    /// Its effects burst from its middle, not from its anchor.
    void OnCreateDestroyingEffect(IEffect& effect) override;
};

extern template class BigContent<IBlock>;
extern template class BigContent<ISlotModifier>;

using IBigBlock = BigContent<IBlock>;
using IBigModifier = BigContent<ISlotModifier>;
