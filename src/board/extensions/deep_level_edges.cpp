/*
 * Keeps two markers on the borders of the session's active area while a level runs. The level's
 * start launches Logic, which places both at once and then watches activeArea, gliding them
 * through MoveBoth until they arrive; the level's end stops it and hides them. Each move also
 * resizes the shade between a marker and the board's end. All positions are local to the board's
 * root, so Logic puts the owner there first.
 */
#include "board/extensions/deep_level_edges.h"

#include "board/field_assistant.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// On the board's middle column, so that a marker only needs to be as wide as the board.
Vec2 BorderAt(int row) {
    // On a board 8 cells wide with cells of 2 units, row 3 gives (8, 6): the lower edge of that
    // row.
    const float cell = Project::main->slot_offset;
    return {static_cast<float>(SessionInfo::current->design.width()) * cell / 2, static_cast<float>(row) * cell};
}

/// Whatever a marker draws at a size of its own spans the board.
void FitToBoard(SceneObject& edge) {
    const float width = static_cast<float>(SessionInfo::current->design.width()) * Project::main->slot_offset;
    // Inactive sprites count too, because Logic fits a marker before switching it on. A width of
    // zero is left alone.
    for (const Ref<Sprite>& sprite : edge.GetComponentsInChildren<Sprite>(Search::WithInactive))
        if (sprite->size.x > 0) sprite->size.x = width;
}

/// The dusk beyond a marker reaches from it to the end of the board, that far away.
void ShadeBeyond(SceneObject& edge, float distance, float direction) {
    const Ref<SceneObject> shade = edge.Find("Shade");
    const Ref<Sprite> sprite = shade ? shade->GetComponent<Sprite>() : nullptr;
    if (!sprite) return;
    // With a distance of 4 the sprite is 4 high and its middle lies 2 from the marker, so that it
    // starts right at the marker.
    sprite->size.y = std::max(distance, 0.0f);
    shade->SetLocalPosition({0, direction * sprite->size.y / 2});
    shade->SetActive(distance > 0);
}

}  // namespace

void DeepLevelEdges::Fields(FieldList& fields) {
    ILiveContent::Fields(fields);
    fields("top", top)("bottom", bottom);
}

void DeepLevelEdges::Initialize() {
    ILiveContent::Initialize();
    Project::onLevelStart.Add(*this, [this] { logic = StartRoutine(Logic()); });
    Project::onLevelEnd.Add(*this, &DeepLevelEdges::OnLevelEnd);
}

void DeepLevelEdges::OnLevelEnd() {
    logic.Stop();
    for (const Ref<SceneObject>& edge : {top, bottom})
        if (edge) edge->SetActive(false);
}

bool DeepLevelEdges::MoveEdge(SceneObject& edge, int row, bool immediate) {
    const Vec2 target = BorderAt(row);
    if (immediate) {
        edge.SetLocalPosition(target);
    } else {
        const float step = speed * Project::main->slot_offset * Time::UnscaledDelta();
        edge.SetLocalPosition(MoveTowards(edge.LocalPosition(), target, step));
    }
    // An exact comparison works because MoveTowards ends on the target itself instead of passing
    // it.
    return edge.LocalPosition() == target;
}

// An absent marker counts as arrived, or Logic would wait for it for ever.
bool DeepLevelEdges::MoveBoth(const area& window, bool immediate) const {
    // Both move in the same frame, whichever arrives first.
    const bool topArrived = !top || MoveEdge(*top, window.up() + 1, immediate);
    const bool bottomArrived = !bottom || MoveEdge(*bottom, window.position.y, immediate);
    // With cells of 1 unit, a board 20 rows high and a window over rows 5 to 12, the markers stand
    // at 13 and 5, and the shades are 7 and 5 high.
    const float depth = static_cast<float>(SessionInfo::current->design.area().height()) * Project::main->slot_offset;
    if (top) ShadeBeyond(*top, depth - top->LocalPosition().y, 1);
    if (bottom) ShadeBeyond(*bottom, bottom->LocalPosition().y, -1);
    return topArrived && bottomArrived;
}

Routine DeepLevelEdges::Logic() {
    FieldAssistant::main->PutAtOrigin(Owner());
    area shown = SessionInfo::current->activeArea;
    for (const Ref<SceneObject>& edge : {top, bottom}) {
        if (!edge) continue;
        FitToBoard(*edge);
        edge->SetActive(true);
    }
    MoveBoth(shown, true);
    while (true) {
        while (SessionInfo::current->activeArea == shown) co_await NextFrame();
        while (!MoveBoth(SessionInfo::current->activeArea, false)) co_await NextFrame();
        // No frame passes between the arrival and this line, so this is the window just reached.
        // One that moves during the glide is followed at once, as the loop above reads activeArea
        // anew each frame.
        shown = SessionInfo::current->activeArea;
    }
}
