#pragma once

#include <vector>

#include "engine/ui/rect.h"

/// A component that knows how much room its element's content needs.
class IMeasurable {
public:
    virtual Vec2 PreferredSize() = 0;

protected:
    ~IMeasurable() = default;
};

/// Places its active children that have a rectangle, each at its own size, before every picture of the screen.
/// A child's local position is cleared when it joins, and then shifts it from its place.
class LayoutGroup : public Component, public IMeasurable {
public:
    void Fields(FieldList& fields) override;
    Vec2 PreferredSize() override;

    /// For code that needs the children's positions in the frame in which it changed them.
    void Arrange();

    Vec2 align{0.5f};  ///< Where the children gather when there is room: (0, 0) is the bottom left corner.
    Margins padding;

protected:
    struct Item {
        Rect* rect;
        Vec2 size;
        Vec2 topLeft{0};  ///< Right and down from the top left corner of all items.
    };

    void OnConstruct() override { rect = Rect::Of(Owner()); }

    /// Sets each item's `topLeft`; answers the size of them all.
    virtual Vec2 Pack(std::vector<Item>& items) const = 0;

    /// Packs along one axis, aligned on the other.
    Vec2 PackLine(std::vector<Item>& line, int axis, float spacing) const;

    Ref<Rect> rect;

private:
    void OnAnimate() override { Arrange(); }
    Vec2 Measure();

    std::vector<Item> packed;
};

/// From left to right.
class RowLayout final : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;

    float spacing = 0;

private:
    Vec2 Pack(std::vector<Item>& items) const override { return PackLine(items, 0, spacing); }
};

/// From top to bottom.
class ColumnLayout final : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;

    float spacing = 0;

private:
    Vec2 Pack(std::vector<Item>& items) const override { return PackLine(items, 1, spacing); }
};

/// Row by row, in cells as large as the largest child. A short last row is aligned like the whole.
class GridLayout final : public LayoutGroup {
public:
    void Fields(FieldList& fields) override;

    /// From the top of one row to the top of the next, as the children are shown.
    float RowPitch() const { return rowPitch; }

    int columns = 2;
    Vec2 spacing{0};
    /// When set, the children are scaled alike so that a whole number of rows fills this element's height, the
    /// padding and spacing included: a scroll view round the grid then never cuts a row at rest.
    Ref<Rect> wholeRowsIn;
    float maxScale = 1;  ///< Nor wider than the grid.

private:
    Vec2 Pack(std::vector<Item>& items) const override;
    float FittingScale(Vec2 cell, int across) const;

    mutable float rowPitch = 0;
};

/// Keeps its element as large as a label's text or a layout group's children.
class FitContent final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// For code that needs the size in the frame in which it changed the content.
    void Fit();

    Ref<SceneObject> content;  ///< The object with the label or group; this one unless set.
    bool width = true;
    bool height = true;
    Vec2 padding{0};  ///< Added to the content's size.
    Vec2 minSize{0};

private:
    void OnAnimate() override { Fit(); }
};
