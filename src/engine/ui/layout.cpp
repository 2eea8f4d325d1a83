/*
 * Sizes and places the children of rows, columns and grids, and fits elements to their content.
 * `Arrange` runs in two passes: `Measure` collects the children and has `Pack` set their offsets
 * from a common top left corner, then each is placed in the padded rectangle. Fitting a child may
 * measure a group inside it, so nested sizes settle from the inside out.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/ui/ui_fields.h"

void LayoutGroup::Fields(FieldList& fields) {
    fields("align", align)("padding", padding);
}

Vec2 LayoutGroup::PreferredSize() {
    return Measure() + padding.Total();
}

void LayoutGroup::Arrange() {
    // Fitting comes first because it can resize the rectangle that `room` is taken from. It may
    // also refill `packed`, which the `Measure` below starts afresh.
    if (const auto fitter = GetComponent<FitContent>(); fitter && fitter->Enabled()) fitter->Fit();
    const Vec2 extent = Measure();
    const Box room = padding.Inset(rect->LocalBox());
    // With a room of 100 by 100 at the origin, an extent of 40 by 20 and an align of 0.5, the
    // corner is (30, 60). Offsets count downwards from there, hence the -1 for y below.
    const Vec2 topLeft = room.min + (room.Size() - extent) * align + Vec2(0, extent.y);
    for (const Item& item : packed)
        item.rect->PlaceIn(Box::Around(topLeft + (item.topLeft + item.size * 0.5f) * Vec2(1, -1), item.size));
}

Vec2 LayoutGroup::Measure() {
    packed.clear();
    for (const auto& child : Owner().ChildList()) {
        Rect* childRect = child->ActiveSelf() ? child->GetComponent<Rect>().Get() : nullptr;
        if (!childRect) continue;
        if (const auto fitter = child->GetComponent<FitContent>(); fitter && fitter->Enabled()) fitter->Fit();
        packed.push_back({childRect, childRect->Size()});
    }
    // `Pack` may rely on at least one item: `PackLine` takes off a trailing spacing, and the
    // grid's clamp needs an upper bound of 1 or more.
    return packed.empty() ? Vec2(0) : Pack(packed);
}

Vec2 LayoutGroup::PackLine(std::vector<Item>& line, int axis, float spacing) const {
    const int across = 1 - axis;
    // `align.y` counts up from the bottom but `topLeft` counts down, so a row's share is turned
    // over: 1 gives 0, the top.
    const float gathering = across == 0 ? align.x : 1 - align.y;
    Vec2 extent(0);
    for (const Item& item : line) extent[across] = std::max(extent[across], item.size[across]);
    for (Item& item : line) {
        item.topLeft[axis] = extent[axis];
        item.topLeft[across] = (extent[across] - item.size[across]) * gathering;
        extent[axis] += item.size[axis] + spacing;
    }
    extent[axis] -= spacing;
    return extent;
}

void RowLayout::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields("spacing", spacing);
}

void ColumnLayout::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields("spacing", spacing);
}

void GridLayout::Fields(FieldList& fields) {
    LayoutGroup::Fields(fields);
    fields("columns", columns)("spacing", spacing)("wholeRowsIn", wholeRowsIn)("maxScale", maxScale);
}

float GridLayout::FittingScale(Vec2 cell, int across) const {
    const Vec2 room = rect->Size() - padding.Total();
    const float widest = (room.x - static_cast<float>(across - 1) * spacing.x) / (static_cast<float>(across) * cell.x);
    const float largest = std::min(maxScale, widest);
    // A number of rows takes one spacing fewer than it has rows; adding one here lets each row
    // count as cell plus spacing.
    const float height = wholeRowsIn->Size().y - padding.Total().y + spacing.y;
    if (largest <= 0 || height <= 0) return 1;
    // The fewest rows that fit; the scale that makes them fill the height exactly.
    const float rows = std::max(1.0f, std::ceil(height / (cell.y * largest + spacing.y) - 0.001f));
    // Cells 100 high with spacing 10, in a height of 300 at scale 1 at most: 310 / 110 rounds up
    // to 3 rows, and (310 / 3 - 10) / 100 gives about 0.933. The small deduction above keeps a
    // rounding error from adding a row; the floor of 0.01 keeps the scale positive.
    return std::max((height / rows - spacing.y) / cell.y, 0.01f);
}

Vec2 GridLayout::Pack(std::vector<Item>& items) const {
    const int count = static_cast<int>(items.size());
    const int across = std::clamp(columns, 1, count);
    Vec2 cell(0);
    for (const Item& item : items) cell = glm::max(cell, item.size);
    if (wholeRowsIn && cell.x > 0 && cell.y > 0) {
        const float scale = FittingScale(cell, across);
        for (Item& item : items) {
            item.rect->Owner().SetLocalScale(scale);
            item.size *= scale;
        }
        cell *= scale;
    }
    const Vec2 pitch = cell + spacing;
    rowPitch = pitch.y;

    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // Five items in three columns leave one place missing in the second row, which moves right
        // by half a pitch at an `align.x` of 0.5. Full rows get 0.
        const int missing = std::max(0, (row + 1) * across - count);
        const Vec2 place(static_cast<float>(i % across) + static_cast<float>(missing) * align.x, row);
        items[i].topLeft = place * pitch + (cell - items[i].size) * 0.5f;
    }
    return Vec2(across, (count + across - 1) / across) * pitch - spacing;
}

void FitContent::Fields(FieldList& fields) {
    fields("content", content)("width", width)("height", height)("padding", padding)("minSize", minSize);
}

void FitContent::Fit() {
    const auto measured = (content ? *content : Owner()).GetComponent<IMeasurable>();
    if (!measured) return;
    Rect& rect = Rect::Of(Owner());
    // The minimum is compared after the padding is added, so it includes it.
    const Vec2 wanted = glm::max(measured->PreferredSize() + padding, minSize);
    rect.SetSize({width ? wanted.x : rect.Size().x, height ? wanted.y : rect.Size().y});
}
