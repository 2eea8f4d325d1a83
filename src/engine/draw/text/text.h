#pragma once

#include <string>

#include "engine/draw/drawable.h"
#include "engine/draw/text/text_layout.h"

/// A text in the world, aligned in a box around its object.
class Text final : public Drawable {
public:
    Text();
    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;

    std::string text;
    TextStyle style;
    Vec2 size{0};  ///< Of the box. A zero side sets no limit, and the text is then aligned to the object itself.

private:
    mutable TextLayout layout;
};
