/*
 * Ties a bomb's three members to fields of the same names.
 */
#include "board/contents/bomb_info.h"

#include "board/contents/chip.h"
#include "engine/data/fields.h"

void BombInfo::Fields(FieldList& fields) {
    fields("itemID", itemID)("bombType", bombType)("sprite", sprite);
}
