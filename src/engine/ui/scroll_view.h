#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

class ScrollBar;

/// Moves a tall `content` up and down inside its own rectangle: by dragging, with inertia and a springy end, by the
/// wheel and by a scroll bar. It anchors the content itself. Add a `Mask` to hide what sticks out.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    void Fields(FieldList& fields) override;

    /// How far the content has moved from its start, in canvas units.
    float Offset() const { return offset; }
    float MaxOffset() const;

    /// Jumps there, or as near as the content allows, and stands still.
    void ScrollTo(float wanted);
    float ViewHeight() const { return view->Size().y; }

    bool OnDragPossible() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override;
    void OnWheel(float notches) override;

    /// A turn of the wheel raises both.
    Event<> onBeginDrag;
    Event<> onEndDrag;

    Ref<Rect> content;  ///< A child.
    Ref<ScrollBar> scrollBar;
    bool fromBottom = false;  ///< The content starts at the bottom and runs upward.
    /// It comes to rest on a row of the content's grid, so that a grid that fills its view with whole rows shows whole
    /// rows whenever it is still.
    bool snapToRows = false;

protected:
    void OnConstruct() override;
    void OnDisable() override;

    /// Puts things where the offset says.
    virtual void ShowOffset();

private:
    void OnAnimate() override;
    void Coast(float seconds);
    /// The offset of the nearest row to rest on, when there is one to settle on now.
    std::optional<float> RestingRow() const;
    float Overshoot(float at) const;
    float Along(const PointerEvent& event) const;

    Ref<Rect> view;
    float offset = 0;
    float velocity = 0;
    float wheelTravel = 0;  // still to go

    bool isDragged = false;
    float grip = 0;  // the offset less the pointer's place
    float lastOffset = 0;
    Vec3 shown{-1};  // offset, content height and view height
};

/// A row of a `RecyclingList`.
class IScrollCell {
public:
    /// Makes the row show the entry of that index.
    virtual void ScrollCellIndex(int index) = 0;

protected:
    ~IScrollCell() = default;
};

/// A scroll view of any number of equally high rows that keeps only as many objects as are in sight.
class RecyclingList : public ScrollView {
public:
    void Fields(FieldList& fields) override;

    /// Fills the rows in sight anew, with that row at the start of the view, or as near as the list's end allows.
    void RefillCells(int firstRow = 0);

    Ref<SceneObject> rowTemplate;  ///< With a `Rect`, and an `IScrollCell` that fills it.
    int rowCount = 0;              ///< A change shows at the next refill.
    float rowHeight = 200;         ///< From one row to the next.
    float startPadding = 0;
    float endPadding = 0;

protected:
    void ShowOffset() override;

private:
    static constexpr int unused = -1;

    struct Row {
        Ref<SceneObject> object;
        int index = unused;
    };

    void Fill(int index);

    std::vector<Row> rows;
    int filledCount = 0;
};
