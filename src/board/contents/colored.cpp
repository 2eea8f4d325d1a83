/*
 * Carries a content's colour between the saved element, the level entry and the content itself. A
 * loaded colour passes from RestoreColor into the entry, and OnSetupByContentInfo then paints the
 * content with it.
 */
#include "board/contents/colored.h"

#include <pugixml.hpp>

#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "engine/data/fields.h"

void SaveColor(pugi::xml_node element, ItemColor color) {
    Xml::Set(element, "color", static_cast<int>(color));
}

void RestoreColor(pugi::xml_node element, SlotContent& entry) {
    entry["color"].ItemColor = ToItemColor(element, Xml::Int(element, "color"));
}

template <class Base>
void Colored<Base>::Fields(FieldList& fields) {
    Base::Fields(fields);
    fields("color", _color);
}

template <class Base>
void Colored<Base>::OnSetupByContentInfo(Slot& /*cell*/, const SlotContent& info) {
    ISlotContent::Repaint(this, info["color"].ItemColor);
}

template <class Base>
void Colored<Base>::OnSetup(Slot& /*cell*/) {
    // A colour given before setup stays; only an unknown one is replaced by a random draw.
    if (ItemColorUtils::IsUnknown(color())) ISlotContent::Repaint(this, ISlotContent::RandomLevelColor());
}

template <class Base>
void Colored<Base>::Serialize(pugi::xml_node element) const {
    SaveColor(element, color());
}

template <class Base>
void Colored<Base>::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    // Fills the entry and leaves this content unchanged, which is why the method can be const.
    RestoreColor(element, entry);
}

template class Colored<IChip>;
template class Colored<IBlock>;
template class Colored<IBigBlock>;
