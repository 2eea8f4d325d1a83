#pragma once

#include <string>

#include "engine/draw/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

/// A text aligned in an element's rectangle, shrunk when it would not fit. A side of length zero sets no limit.
/// Writing the text costs nothing more than the string: it is laid out when it is drawn or measured.
class Label : public Graphic, public IMeasurable {
public:
    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;

    /// What the text takes up as it is shown.
    Vec2 TextSize() const;

    /// The size of its letters as they are shown, after any shrinking, in its own units.
    float ShownFontSize() const;

    /// What the text needs to be shown unshrunk; one that wraps keeps to the element's width.
    Vec2 PreferredSize() override;

    std::string text;
    TextStyle style;

private:
    mutable TextLayout shown;
    TextLayout unshrunk;
};
