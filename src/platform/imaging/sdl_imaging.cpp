#include "platform/imaging/sdl_imaging.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/draw/device/imaging.h"
#include "engine/platform.h"
#include "platform/imaging/sdl_handle.h"

namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// Pixels. No texture is sure to be larger, and a download must not be able to ask for more.
constexpr int longestImageSide = 4096;

/// Pixels to the em at which letters are measured; large, because the answers are whole pixels.
constexpr int measuringSize = 1000;

SDL_RWops* StreamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::optional<Bitmap> ToBitmap(const Surface& surface) {
    if (!surface || std::max(surface->w, surface->h) > longestImageSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    Pixel* target = bitmap.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* source = static_cast<const Uint8*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, source += sizeof(Pixel)) {
            const auto weighted = [&](int channel) {
                return static_cast<Uint8>((source[channel] * source[3] + 127) / 255);
            };
            *target++ = {weighted(0), weighted(1), weighted(2), source[3]};
        }
    }
    return bitmap;
}

/// Lays a white shape over a larger one, `margin` pixels from its top left corner.
void Stamp(const Bitmap& shape, int margin, Bitmap& onto) {
    for (int y = 0; y < std::min(shape.height, onto.height - margin); ++y) {
        for (int x = 0; x < std::min(shape.width, onto.width - margin); ++x) {
            Pixel& pixel = onto.At(x + margin, y + margin);
            const auto cover = static_cast<Uint8>(std::min(255, pixel.a + shape.At(x, y).a));
            pixel = {cover, cover, cover, cover};
        }
    }
}

/// Cuts off the blank rows and columns but for one all round, which the filter needs for a smooth edge.
GlyphBitmap Trimmed(const Bitmap& cell, Vec2 topLeft) {
    SDL_Rect ink{};
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const SDL_Rect dot{x, y, 1, 1};
            if (cell.At(x, y).a > 0) SDL_UnionRect(&ink, &dot, &ink);
        }
    }
    if (ink.w == 0) return {};

    Bitmap bitmap(ink.w + 2, ink.h + 2);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) bitmap.At(x + 1, y + 1) = cell.At(ink.x + x, ink.y + y);
    }
    return {std::move(bitmap), topLeft + Vec2(ink.x - 1, -(ink.y + ink.h + 1))};
}

void AppendUtf8(char32_t letter, std::string& text) {
    const int following =
        static_cast<int>(letter >= 0x80) + static_cast<int>(letter >= 0x800) + static_cast<int>(letter >= 0x10000);
    const unsigned lead = following == 0 ? 0 : 0xff80 >> following;
    text += static_cast<char>(lead | letter >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
}

/// One font file.
class Typeface {
public:
    explicit Typeface(std::string file) : bytes(std::move(file)), ruler(Open()), pen(Open()) {}

    // The font keeps its kerning where only the shaping of whole texts finds it, so the pair is measured as a text.
    float Advance(char32_t letter, char32_t next) const {
        const std::u32string rest = (next != 0u) ? std::u32string{next} : U"";
        return static_cast<float>(Width(letter + rest) - Width(rest)) / measuringSize;
    }

    GlyphBitmap Rasterize(char32_t letter, int size, int outline) {
        if (size != penSize) TTF_SetFontSize(pen.get(), penSize = size);
        TTF_SetFontOutline(pen.get(), 0);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(pen.get(), letter, &left, nullptr, nullptr, &top, nullptr);
        const Vec2 topLeft(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(pen.get())) + outline);

        const Bitmap body = Render(letter);
        if (outline == 0) return Trimmed(body, topLeft);

        // An outline is only a stroke along the letter's edge.
        TTF_SetFontOutline(pen.get(), outline);
        Bitmap grown = Render(letter);
        Stamp(body, outline, grown);
        return Trimmed(grown, topLeft);
    }

private:
    using Handle = SdlHandle<TTF_Font, TTF_CloseFont>;

    Handle Open() const {
        Handle font(bytes.empty() ? nullptr : TTF_OpenFontRW(StreamOver(bytes), SDL_TRUE, measuringSize));
        if (!font) throw std::runtime_error("A font in the data folder is missing or damaged.");
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    /// Between two plain stems, so that no overhang at either end is counted.
    int Width(const std::u32string& letters) const {
        std::string text;
        for (const char32_t letter : U'|' + letters + U'|') AppendUtf8(letter, text);
        int width = 0;
        TTF_SizeUTF8(ruler.get(), text.c_str(), &width, nullptr);
        return width;
    }

    Bitmap Render(char32_t letter) const {
        return ToBitmap(Surface(TTF_RenderGlyph32_Blended(pen.get(), letter, {255, 255, 255, 255}))).value_or(Bitmap());
    }

    std::string bytes;  // the fonts read from them for as long as they are open
    Handle ruler;
    Handle pen;
    int penSize = measuringSize;
};

class SdlImaging final : public Imaging {
public:
    explicit SdlImaging(std::shared_ptr<DataFiles> files) : files(std::move(files)) {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
    }
    SdlImaging(const SdlImaging&) = delete;
    SdlImaging& operator=(const SdlImaging&) = delete;

    ~SdlImaging() override {
        typefaces.clear();
        TTF_Quit();
    }

    std::optional<Bitmap> Decode(std::string_view bytes) override {
        return bytes.empty() ? std::nullopt : ToBitmap(Surface(IMG_Load_RW(StreamOver(bytes), SDL_TRUE)));
    }

    float Advance(Font font, char32_t letter, char32_t next) override { return Of(font).Advance(letter, next); }

    GlyphBitmap Rasterize(Font font, char32_t letter, int size, int outline) override {
        return Of(font).Rasterize(letter, size, outline);
    }

private:
    Typeface& Of(Font font) {
        if (const auto open = typefaces.find(font); open != typefaces.end()) return open->second;
        const char* path = font == Font::Bold ? "fonts/Dosis-Bold.otf" : "fonts/Dosis-ExtraBold.otf";
        return typefaces.try_emplace(font, files->Read(path).value_or("")).first->second;
    }

    std::shared_ptr<DataFiles> files;
    std::map<Font, Typeface> typefaces;
};

}  // namespace

std::shared_ptr<Imaging> MakeSdlImaging(std::shared_ptr<DataFiles> files) {
    return std::make_shared<SdlImaging>(std::move(files));
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    // SDL only reads the pixels, but has no way of saying so.
    auto* const pixels = const_cast<Pixel*>(bitmap.pixels.data());  // NOLINT(*-const-cast): as said above
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32,
                                                             bitmap.width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, IMG_GetError()));
    }
}
