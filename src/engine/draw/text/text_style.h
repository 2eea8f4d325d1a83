#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/draw/device/imaging.h"
#include "engine/draw/picture.h"

class FieldList;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

constexpr std::string_view EnumNames(Font) {
    return "ExtraBold Bold";
}

constexpr std::string_view EnumNames(TextAlign) {
    return "Left Center Right";
}

constexpr std::string_view EnumNames(TextVerticalAlign) {
    return "Top Middle Bottom";
}

/// How a text looks. Its markup is `<size=110>` or `<size=60%>`, `<color=red>` or `<color=#ffcc00>`, each with its
/// closing tag, and `<sprite=3>` or `<sprite name="coin">`. Anything else in angle brackets is shown as it stands.
struct TextStyle {
    /// Lists these as fields of the component that holds the style.
    void Fields(FieldList& fields);

    Font font = Font::ExtraBold;
    float fontSize = 64;  ///< The em, in the object's own units.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool shrink = true;     ///< Gets smaller rather than leave its box.
    float lineSpacing = 1;  ///< A share of the usual distance.
    bool markup = true;

    float outline = 0;  ///< Thickness, as a share of the font size; 0.1 is a bold one.
    Color outlineColor{0.23f, 0.08f, 0.35f};
    Vec2 shadow{0};  ///< Offset, as a share of the font size.
    Color shadowColor{0, 0, 0, 0.4f};

    /// What `<sprite>` shows, by index or by the last part of the name. Any other name is that of a picture.
    std::vector<Picture> glyphs;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
