#pragma once

#include "board/meshes/slot_renderer.h"
#include "rules/per_level.h"

class ISlotContent;

/// One framed mesh for all the cells of a kind: the first content of the kind on a new board lays it over every cell
/// whose level entry names the content's template, and the others find it there.
///
///     inline static SharedCellMesh renderer;
///     renderer.Cover(*this, slotRenderer);
class SharedCellMesh {
public:
    void Cover(const ISlotContent& content, const Ref<SlotRenderer>& reference);
    Ref<SlotRenderer> Get() { return *renderer; }

private:
    PerLevel<Ref<SlotRenderer>> renderer;
};
