/*
 * Links one content into all the cells of its shape and unlinks it again. BigSetup sets up the
 * anchor and then lets the helper attach the rest; the `slots` list filled there later drives both
 * Detach and Middle.
 */
#include "board/contents/big_object.h"

#include "board/effects/effect.h"
#include "board/level/xml_reading.h"
#include "core/utils/collections.h"
#include "engine/data/fields.h"

void BigObjectHelper::Setup(const Ref<Slot>& anchor, std::vector<Ref<Slot>>& slots, ISlotContent& content) {
    const auto* big = dynamic_cast<const IBigObject*>(&content);
    if (!big) return;
    const std::vector<int2> shape = big->Shape();
    // An anchor at (3, 4) with the default shape covers (3, 4), (4, 4), (3, 5) and (4, 5).
    for (const int2 offset : shape) {
        const Ref<Slot> cell = anchor ? Slot::HasSlot(anchor->position + offset) : nullptr;
        if (!cell) throw LevelError("The big object is located in the place without slot");
        // Keeps a repeated setup with the same list from attaching the content to a cell twice.
        if (Utils::Has(slots, cell)) continue;
        cell->AttachContent(content);
        slots.push_back(cell);
    }
    if (!Utils::Has(shape, int2::zero))
        throw LevelError("The shape is not centered. It must contain a zero coordinate");
}

std::vector<int2> BigObjectHelper::DefaultShape() {
    return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
}

template <class Base>
void BigContent<Base>::Fields(FieldList& fields) {
    Base::Fields(fields);
    fields("editorColor", editorColor);
}

template <class Base>
void BigContent<Base>::BigSetup(const Ref<Slot>& anchor) {
    if (anchor) this->Setup(anchor);
    BigObjectHelper::Setup(anchor, slots, *this);
}

template <class Base>
void BigContent<Base>::Detach() {
    Base::Detach();
    for (const Ref<Slot>& cell : slots)
        if (cell) cell->DetachContent(static_cast<ISlotContent*>(this));
}

template <class Base>
Vec2 BigContent<Base>::Middle() const {
    // Before any cell is listed there is nothing to average, and the division below would be by
    // zero.
    if (slots.empty()) return this->Position();
    Vec2 sum(0);
    for (const Ref<Slot>& cell : slots)
        if (cell) sum += cell->Position();
    return sum / static_cast<float>(slots.size());
}

template <class Base>
void BigContent<Base>::OnCreateDestroyingEffect(IEffect& effect) {
    Base::OnCreateDestroyingEffect(effect);
    // Comes after the base call, so that the middle replaces any position set there.
    effect.Owner().SetPosition(Middle());
}

// The template bodies are in this file alone, so another base needs its own line here and in the
// header.
template class BigContent<IBlock>;
template class BigContent<ISlotModifier>;
