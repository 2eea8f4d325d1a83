#include "engine/draw/text/glyph_cache.h"

#include <algorithm>
#include <array>

#include "engine/draw/render/picture_data.h"

namespace {

/// Pixels to the em. Few, so that a text that grows in an animation does not make new glyphs in every frame.
constexpr std::array glyphSizes{28, 40, 56, 80, 112, 160, 224};

/// Glyphs lie between screen pixels, where one made at just the size shown would blur.
constexpr float oversampling = 1.5f;

constexpr int letterBits = 21;

std::uint64_t KeyOf(Font font, char32_t letter, std::uint64_t variant) {
    return (variant << letterBits | letter) << 1 | static_cast<std::uint64_t>(font == Font::Bold);
}

}  // namespace

float GlyphCache::Advance(Font font, char32_t letter, char32_t next) {
    const std::uint64_t key = KeyOf(font, letter, next);
    const auto known = advances.find(key);
    return known != advances.end() ? known->second : advances[key] = imaging.Advance(font, letter, next);
}

const GlyphCache::Glyph& GlyphCache::Find(Font font, char32_t letter, float screenSize, float outline) {
    const int size = *std::lower_bound(glyphSizes.begin(), glyphSizes.end() - 1, screenSize * oversampling);
    const int outlinePixels = outline > 0 ? std::max(1, RoundToInt(Clamp01(outline) * size)) : 0;
    const std::uint64_t key = KeyOf(font, letter, size << 8 | outlinePixels);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    auto [bitmap, corner] = imaging.Rasterize(font, letter, size, outlinePixels);
    const Box box{corner / Vec2(size), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(size)};
    return glyphs[key] = {bitmap.pixels.empty() ? Picture() : PictureData::From(std::move(bitmap)), box};
}
