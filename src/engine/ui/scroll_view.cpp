/*
 * Scrolls content within a view and, in the recycling list, reuses a few row objects for many
 * entries. Drags, the wheel and the scroll bar all act on one `offset`, which is zero at the start
 * and grows towards the end, whichever way the content runs. Drag and wheel calls only change
 * numbers; `OnAnimate` then moves the list on and calls the virtual `ShowOffset` when the offset
 * or a height has changed. `OnConstruct` has to come first, since it finds the view whose height
 * sets the limits.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fields.h"

namespace {

// Rates are those of an exponential decay, per second; lengths are canvas units.
constexpr float frictionRate = 2.2f;
constexpr float springRate = 14;
constexpr float brakeRate = 40;  // beyond an end
constexpr float wheelRate = 16;
constexpr float flingRate = 25;  // at which a drag forgets its earlier speed
constexpr float wheelNotch = 320;
constexpr float maxStretch = 400;
constexpr float restSpeed = 12;
constexpr float catchSpeed = 500;  // above it, a press only stops the list
constexpr float negligible = 0.25f;
constexpr float settleSpeed = 900;  // below it, a list that snaps to rows heads for the nearest

// Splitting a span of time gives the same product, so a decay doesn't depend on the frame rate. At
// rate 14, a frame of 1/60 s leaves about 79%.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Fields(FieldList& fields) {
    fields("content", content)("scrollBar", scrollBar)("fromBottom", fromBottom)("snapToRows", snapToRows);
}

void ScrollView::OnConstruct() {
    view = Graphic::PointerTargetOf(Owner()).GetRect();
    if (scrollBar)
        scrollBar->onMoved.Add(*this, [this](float down) { ScrollTo((fromBottom ? 1 - down : down) * MaxOffset()); });

    // With anchors and pivot on the starting edge, the content's local y is the offset itself, up
    // to its sign, and a change of height leaves the start in place.
    const float edge = fromBottom ? 0 : 1;
    const Anchors anchors = content->GetAnchors();
    content->SetAnchors({{anchors.min.x, edge}, {anchors.max.x, edge}});
    content->SetPivot({content->Pivot().x, edge});
}

void ScrollView::OnDisable() {
    isDragged = false;
    velocity = wheelTravel = 0;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, content->Size().y - ViewHeight());
}

void ScrollView::ScrollTo(float wanted) {
    offset = wanted - Overshoot(wanted);
    velocity = wheelTravel = 0;
    ShowOffset();
}

// A press halts the list; one that caught it moving faster than `catchSpeed` does nothing else, so
// it doesn't also click a row.
bool ScrollView::OnDragPossible() {
    wheelTravel = 0;
    return std::abs(std::exchange(velocity, 0)) > catchSpeed;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragged = true;
    grip = offset - Along(event);
    lastOffset = offset;
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragged) return;
    const float pulled = grip + Along(event);
    const float beyond = Overshoot(pulled);
    // Past an end the content follows at half the pull at first and never reaches `maxStretch`:
    // 800 units beyond show as 200.
    offset = pulled - beyond + beyond * maxStretch / (2 * maxStretch + std::abs(beyond));
}

void ScrollView::OnEndDrag() {
    isDragged = false;
    onEndDrag();
}

void ScrollView::OnWheel(float notches) {
    if (isDragged) return;
    velocity = 0;
    wheelTravel += notches * wheelNotch * (fromBottom ? 1.0f : -1.0f);
    // Cuts the travel at the end: from offset 300 with a maximum of 400, a notch of 320 leaves 100
    // to go.
    wheelTravel -= Overshoot(offset + wheelTravel);
    onBeginDrag();
    onEndDrag();
}

void ScrollView::OnAnimate() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (!isDragged) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Blends in the newest speed, so that a pointer held still before its release loses its
        // fling. A frame of no length is left out, as it would divide by zero.
        velocity = Lerp((offset - std::exchange(lastOffset, offset)) / seconds, velocity, Decay(flingRate, seconds));
    }
    if (shown != Vec3(offset, content->Size().y, ViewHeight())) ShowOffset();
}

void ScrollView::Coast(float seconds) {
    if (wheelTravel != 0) {
        const float left = std::abs(wheelTravel) < negligible ? 0 : wheelTravel * Decay(wheelRate, seconds);
        offset += std::exchange(wheelTravel, left) - left;
        return;
    }

    if (const auto row = RestingRow()) {
        const float left = (offset - *row) * Decay(springRate, seconds);
        offset = *row + (std::abs(left) < negligible ? 0 : left);
        velocity = 0;
        return;
    }

    const float rate = Overshoot(offset) == 0 ? frictionRate : brakeRate;
    // The exact distance covered under decay: 2200 units per second at a friction of 2.2 run about
    // 1000 units before they stop.
    offset += velocity * (1 - Decay(rate, seconds)) / rate;
    velocity = std::abs(velocity) < restSpeed ? 0 : velocity * Decay(rate, seconds);

    if (const float beyond = Overshoot(offset); beyond != 0) {
        const float left = std::clamp(beyond, -maxStretch, maxStretch) * Decay(springRate, seconds);
        offset = (beyond < 0 ? 0 : MaxOffset()) + (std::abs(left) < negligible ? 0 : left);
    }
}

std::optional<float> ScrollView::RestingRow() const {
    if (!snapToRows || std::abs(velocity) > settleSpeed || Overshoot(offset) != 0) return std::nullopt;
    const auto grid = content->Owner().GetComponent<GridLayout>();
    const float pitch = grid ? grid->RowPitch() : 0;
    if (pitch <= 0) return std::nullopt;
    // With a pitch of 200, offset 290 rests at 200 and 310 at 400, or at the maximum if that is
    // less.
    return std::clamp(std::round(offset / pitch) * pitch, 0.0f, MaxOffset());
}

void ScrollView::ShowOffset() {
    shown = {offset, content->Size().y, ViewHeight()};
    SceneObject& moved = content->Owner();
    moved.SetLocalPosition({moved.LocalPosition().x, fromBottom ? -offset : offset});
    if (!scrollBar) return;
    const float progress = InverseLerp(0, MaxOffset(), offset);
    scrollBar->Show(fromBottom ? 1 - progress : progress, ViewHeight() / std::max(ViewHeight() + MaxOffset(), 1.0f));
}

float ScrollView::Overshoot(float at) const {
    return at - std::clamp(at, 0.0f, MaxOffset());
}

// Measured in this object's frame, since the content's own frame moves with the drag.
float ScrollView::Along(const PointerEvent& event) const {
    const float up = Owner().World().LocalPoint(event.world).y;
    return fromBottom ? -up : up;
}

void RecyclingList::Fields(FieldList& fields) {
    ScrollView::Fields(fields);
    fields("rowTemplate", rowTemplate)("rowCount", rowCount)("rowHeight", rowHeight);
    fields("startPadding", startPadding)("endPadding", endPadding);
}

void RecyclingList::RefillCells(int firstRow) {
    filledCount = rowHeight > 0 ? std::max(rowCount, 0) : 0;
    // Forgetting the indices makes `ShowOffset` fill even the rows that stay in sight. The size
    // must be set before `ScrollTo`, which clamps to it.
    for (Row& row : rows) row.index = unused;
    content->SetSize({content->Size().x, startPadding + static_cast<float>(filledCount) * rowHeight + endPadding});
    ScrollTo(static_cast<float>(firstRow) * rowHeight);
}

void RecyclingList::ShowOffset() {
    ScrollView::ShowOffset();

    // Half a row to spare at each end, for pictures that stick out of their row.
    const auto rowAt = [&](float at) { return filledCount ? static_cast<int>(std::floor(at / rowHeight)) : 0; };
    // With rows of 200, no padding, a view of 600 and offset 450, this gives rows 1 to 5.
    const float start = Offset() - startPadding - rowHeight / 2;
    const int first = std::max(0, rowAt(start));
    const int last = std::min(filledCount - 1, rowAt(start + ViewHeight() + rowHeight));

    std::erase_if(rows, [](const Row& row) { return !row.object; });
    // Rows out of range are freed before new ones are filled, so that `Fill` can reuse them, and
    // what is still spare is hidden last. Rows that stay in range aren't filled again.
    for (Row& row : rows)
        if (row.index < first || row.index > last) row.index = unused;
    for (int index = first; index <= last; ++index)
        if (std::ranges::find(rows, index, &Row::index) == rows.end()) Fill(index);
    for (const Row& row : rows)
        if (row.index == unused) row.object->SetActive(false);
}

void RecyclingList::Fill(int index) {
    auto spare = std::ranges::find(rows, unused, &Row::index);
    if (spare == rows.end()) spare = rows.insert(rows.end(), {Instantiate(*rowTemplate, content->Owner())});
    spare->index = index;

    SceneObject& object = *spare->object;
    Rect& rect = Rect::Of(object);
    const float edge = fromBottom ? 0 : 1;
    rect.SetAnchors({{rect.GetAnchors().min.x, edge}, {rect.GetAnchors().max.x, edge}});
    // The row's middle: index 3 with height 200 and padding 20 lies 720 from the start.
    // Subtracting the box's centre below makes this hold for any pivot.
    const float along = startPadding + (static_cast<float>(index) + 0.5f) * rowHeight;
    object.SetLocalPosition({object.LocalPosition().x, (fromBottom ? along : -along) - rect.LocalBox().Centre().y});
    object.SetActive(true);
    for (const auto& cell : object.GetComponents<IScrollCell>()) cell->ScrollCellIndex(index);
}
