#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/draw/device/bitmap.h"

enum class Font { ExtraBold, Bold };

/// A letter in white.
struct GlyphBitmap {
    Bitmap bitmap;   ///< Without pixels for a blank.
    Vec2 corner{0};  ///< Its bottom left corner, in pixels from the pen on the baseline; y grows upward.
};

/// Turns image files and fonts into pixels.
class Imaging {
public:
    virtual ~Imaging() = default;

    /// Nothing when the bytes are not an image.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;

    /// How far the pen moves, in ems, from `letter` to `next`; a `next` of zero is the end of the text.
    virtual float Advance(Font font, char32_t letter, char32_t next) = 0;

    /// At `size` pixels to the em, grown by `outline` pixels all round.
    virtual GlyphBitmap Rasterize(Font font, char32_t letter, int size, int outline) = 0;
};
