#pragma once

#include "core/item_id.h"
#include "engine/base/object.h"
#include "engine/draw/picture.h"

class FieldList;
class IChip;

/// A bomb as boosters and rewards offer it.
struct BombInfo {
    void Fields(FieldList& fields);

    ItemID itemID{};
    Ref<IChip> bombType;  ///< The template that is put on the board.
    Picture sprite;
};
