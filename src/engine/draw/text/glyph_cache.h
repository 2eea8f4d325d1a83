#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/draw/device/imaging.h"
#include "engine/draw/picture.h"

/// Letters as pictures, made on demand in a few sizes.
class GlyphCache {
public:
    struct Glyph {
        Picture picture;  ///< Empty for a blank.
        Box box;          ///< In ems from the pen.
    };

    explicit GlyphCache(Imaging& imaging) : imaging(imaging) {}

    /// See `Imaging::Advance`.
    float Advance(Font font, char32_t letter, char32_t next);

    /// A glyph fit to be shown at `screenSize` pixels to the em, grown by `outline` ems.
    const Glyph& Find(Font font, char32_t letter, float screenSize, float outline);

private:
    Imaging& imaging;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};
