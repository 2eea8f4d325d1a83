#pragma once

#include "board/contents/big_object.h"
#include "board/contents/chip.h"

/// A content that takes its colour from the parameter "color" and saves it. One that is made during play keeps the
/// colour it was given, or else draws one of the level's.
template <class Base>
class Colored : public Base, public IColored, public INeedToBeSetup {
public:
    void Fields(FieldList& fields) override;

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnSetup(Slot& cell) override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;
};

extern template class Colored<IChip>;
extern template class Colored<IBlock>;
extern template class Colored<IBigBlock>;

/// The attribute "color" of a saved content, for those that are `IColored` on another base.
void SaveColor(pugi::xml_node element, ItemColor color);
void RestoreColor(pugi::xml_node element, SlotContent& entry);
