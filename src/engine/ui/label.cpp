/*
 * Lays text out on demand: drawing and measuring each hand the current text, style and size to a
 * layout before they read from it. `PreferredSize` has a layout of its own, free of the height
 * limit.
 */
#include "engine/ui/label.h"

#include "engine/ui/ui_fields.h"

void Label::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("text", text);
    style.Fields(fields);
}

void Label::Build(Geometry& geometry) const {
    shown.Set(text, style, GetRect().Size());
    shown.Build(geometry, GetRect().LocalBox(), color);
}

Vec2 Label::TextSize() const {
    shown.Set(text, style, GetRect().Size());
    return shown.Size();
}

float Label::ShownFontSize() const {
    shown.Set(text, style, GetRect().Size());
    return shown.FontSize();
}

Vec2 Label::PreferredSize() {
    unshrunk.Set(text, style, {style.wrap ? GetRect().Size().x : 0, 0});
    return unshrunk.Size();
}
