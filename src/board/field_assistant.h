#pragma once

#include "board/contents/slot_content.h"
#include "core/content/content.h"
#include "core/grid/area.h"
#include "core/singletons.h"

/// Builds the board of the current session, puts new contents into it during play, and removes it.
class FieldAssistant final : public SceneSingleton<FieldAssistant> {
public:
    /// Gives a frame back whenever it has worked for long.
    Routine CreateField();
    /// Kills every live object, the rule included.
    void RemoveField();

    /// A new, empty cell in `Slot::all`. It is not linked to its neighbours yet.
    Ref<Slot> CreateSlot(int2 position) const;
    /// The middle of that cell, in the world.
    static Vec2 CellPosition(int2 position);
    /// What those cells cover of the world, edge to edge.
    static Box CellBox(const area& cells);

    /// Makes the object a child of the board's root: where it stands, or at the root's origin and unscaled.
    void PutOnBoard(SceneObject& object) const;
    void PutAtOrigin(SceneObject& object) const;

    // All that follows takes templates, and answers the new content or an absent one.

    /// Links a new content into the cell, without regard for the one whose place it takes.
    Ref<ISlotContent> CreateNewContent(const Ref<ISlotContent>& reference, const Ref<Slot>& slot,
                                       Vec2 positionOffset = Vec2(0), ItemColor color = ItemColor::Unknown);

    /// Also announces and hides the chip or blocker that it replaces, and takes over its colour unless given one.
    /// Without a cell it picks a free one at random.
    Ref<ISlotContent> Add(const Ref<ISlotContent>& reference, Ref<Slot> slot = {},
                          ItemColor color = ItemColor::Unknown);
    Ref<ISlotContent> Add(const Ref<ISlotContent>& reference, int2 slotCoord, ItemColor color = ItemColor::Unknown);

    /// From the first template of that kind; `place` is a cell or a position.
    template <class T, class Place = Ref<Slot>>
    Ref<T> Add(const Place& place = {}, ItemColor color = ItemColor::Unknown) {
        return Add(Ref<ISlotContent>(Content::GetTemplate<T>()), place, color).template As<T>();
    }

    /// Like `Add`, but the replaced content stays alive and unannounced: the caller deals with it.
    Ref<ISlotContent> AddBomb(const Ref<ISlotContent>& reference, Ref<Slot> slot = {},
                              ItemColor color = ItemColor::Unknown);

    Ref<SceneObject> sceneFolder;  ///< The board's root.
};
