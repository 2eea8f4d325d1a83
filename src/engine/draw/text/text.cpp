/*
 * Hands the component's text, style and box to its layout on each build, so changed fields show
 * without a separate update call.
 */
#include "engine/draw/text/text.h"

#include "engine/data/fields.h"

Text::Text() {
    constexpr float halfACell = 0.35f;
    style.fontSize = halfACell;
}

void Text::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("text", text)("size", size);
    style.Fields(fields);
}

void Text::Build(Geometry& geometry) const {
    layout.Set(text, style, size);
    layout.Build(geometry, Box::Around(Vec2(0), size), color);
}
