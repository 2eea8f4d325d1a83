#pragma once

#include <vector>

#include "core/content/live_content.h"
#include "core/grid/side.h"
#include "engine/draw/picture.h"
#include "engine/draw/sorting.h"

/// Fills its object's `Mesh` with a set of cells and a frame that follows their outline, holes included.
/// It works in the board's own space, so the object belongs at the origin of the board's root.
class SlotRenderer final : public ILiveContent {
public:
    void Fields(FieldList& fields) override;

    /// A renderer from that template, under the board's root and covering those cells.
    static Ref<SlotRenderer> Cover(const Ref<SlotRenderer>& reference, std::vector<int2> cells);

    void Rebuild(std::vector<int2> cells);
    void Rebuild();
    /// Shows the last level of the level list.
    void LoadLevel();
    void Clear();

    float BorderSize(Side side) const;
    Box BorderRect(Side side) const;
    Box OuterCornerRect(Side side) const;
    Box InnerCornerRect(Side side) const;

    Picture material;  ///< Becomes the mesh's frame sheet when `rewriteMaterial` is set.
    bool rewriteMaterial = false;
    SortingLayerAndOrder sorting;
    std::vector<int2> slots;

    /// How far the outline is pulled inwards, in cells.
    float offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    /// The frame's thickness, in cells.
    float sizeLeft = 0, sizeRight = 0, sizeTop = 0, sizeBottom = 0;

    /// Where the outer corners, inner corners and strips lie in the frame sheet. The accessors above tell which goes
    /// where. The defaults fit a sheet laid out like "board/frame".
    Box oTL = SheetRect(0, 160), oTR = SheetRect(160, 160), oBL = SheetRect(0, 0), oBR = SheetRect(160, 0);
    Box iTL = SheetRect(200, 40), iTR = SheetRect(232, 40), iBL = SheetRect(200, 8), iBR = SheetRect(232, 8);
    Box BL = SheetRect(160, 32, 32, 128), BR = SheetRect(0, 32, 32, 128);
    Box BB = SheetRect(32, 0, 128, 32), BT = SheetRect(32, 160, 128, 32);

private:
    /// From pixels of the standard sheet, measured from its top left corner.
    static Box SheetRect(float x, float y, float width = 32, float height = 32);
};
