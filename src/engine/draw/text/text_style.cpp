/*
 * Adds the style's settings straight to the list it is given, without nesting, so they sit beside
 * the holder's own fields.
 */
#include "engine/draw/text/text_style.h"

#include "engine/data/fields.h"

void TextStyle::Fields(FieldList& fields) {
    fields("font", font)("fontSize", fontSize)("align", align)("verticalAlign", verticalAlign);
    fields("wrap", wrap)("shrink", shrink)("lineSpacing", lineSpacing)("markup", markup)("glyphs", glyphs);
    fields("outline", outline)("outlineColor", outlineColor)("shadow", shadow)("shadowColor", shadowColor);
}
