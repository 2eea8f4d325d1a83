/*
 * Lays one mesh over the cells that list the content's template; once it exists, or without a
 * reference or a session, calls do nothing.
 */
#include "board/meshes/shared_cell_mesh.h"

#include "board/contents/slot_content.h"
#include "rules/session/session_info.h"

void SharedCellMesh::Cover(const ISlotContent& content, const Ref<SlotRenderer>& reference) {
    if (*renderer || !reference || !SessionInfo::current) return;
    std::vector<int2> cells;
    for (const SlotSettings& cell : SessionInfo::current->design.slots)
        if (cell.HasContent(content.Owner().name)) cells.push_back(cell.position);
    *renderer = SlotRenderer::Cover(reference, std::move(cells));
}
