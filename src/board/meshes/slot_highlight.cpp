/*
 * Frames chosen cells, raises their slots in the sorting order and undoes both on request or after
 * a move. Show lifts the slots, rebuilds the frame and plays its animation; Hide lowers the slots
 * at once but clears the frame only after its own animation. The showings counter tells a waiting
 * Hide that a newer Show has taken over.
 */
#include "board/meshes/slot_highlight.h"

#include "board/bindings/content_animator.h"
#include "board/contents/slot_content.h"
#include "board/meshes/slot_renderer.h"
#include "engine/data/fields.h"
#include "engine/draw/drawable.h"
#include "rules/session/session_info.h"

namespace {

constexpr int liftedOrder = 210;

}  // namespace

void SlotHighlight::Fields(FieldList& fields) {
    fields("autohide", autohide);
}

void SlotHighlight::Initialize() {
    ILiveContent::Initialize();
    renderer = GetComponent<SlotRenderer>();
    animator = GetComponent<ContentAnimator>();
}

Routine SlotHighlight::Show(std::vector<int2> cells) {
    ++showings;
    // Otherwise the watcher of the previous showing could hide the new cells.
    watching.Stop();
    slots = std::move(cells);
    Lift();
    renderer->Rebuild(slots);
    hidden = false;
    co_await animator->PlayAndWait("Show");
    if (autohide) watching = StartRoutine(Autohide());
}

Routine SlotHighlight::Autohide() {
    // Taken after the show animation, so moves made during it do not count.
    const int moves = SessionInfo::current->GetMovesCount();
    co_await While([moves] { return SessionInfo::current->GetMovesCount() == moves; });
    StartRoutine(Hide(false));
}

Routine SlotHighlight::Hide(bool kill) {
    Lower();
    if (!hidden) {
        // If this is 1 and a Show raises the counter to 2 during the animation, the new frame
        // stays.
        const int showing = showings;
        co_await animator->PlayAndWait("Hide");
        // Other cells may have been shown meanwhile.
        if (showing == showings) {
            renderer->Clear();
            hidden = true;
        }
    }
    if (kill) Kill();
}

void SlotHighlight::Lift() {
    // Keeps a slot from collecting a second group.
    Lower();
    for (const int2 position : slots) {
        const Ref<Slot>& slot = Slot::HasSlot(position);
        if (!slot) continue;
        const bool crowded = slot->Owner().GetComponentsInChildren<ISlotModifier>().size() > 1;
        groups.push_back(slot->Owner().AddComponent<SortingGroup>());
        groups.back()->sorting = {SortingLayer::UI, crowded ? liftedOrder - 1 : liftedOrder};
    }
}

void SlotHighlight::Lower() {
    // The list is emptied first, so a repeated call finds nothing; a group may already be gone
    // with its slot.
    for (const Ref<SortingGroup>& group : std::exchange(groups, {}))
        if (group) group->RemoveFromOwner();
}
