/*
 * Draws the game's triangles through SDL's renderer into an upright viewport centred in the
 * window. `FitWindow` works out the viewport from the window's pixels, `Clear` applies it to the
 * renderer, and `Draw` and `Read` then work inside it. `Present` shows the result. A new window
 * size therefore reaches the drawing only with the next `Clear`.
 */
#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "platform/imaging/sdl_handle.h"

namespace {

// Both aspects are width divided by height.
constexpr float widestAspect = 3.0f / 4;
constexpr float narrowestAspect = 9.0f / 21;

// `Draw` passes its vertices to SDL by a cast, without converting them, so the two layouts must
// agree.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex) &&
              offsetof(DeviceVertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode Blending(bool opaque) {
    if (opaque) return SDL_BLENDMODE_NONE;
    // The source is added in full and the target scaled by 1 - alpha, so colours must already be
    // multiplied by their alpha.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

struct SdlTexture final : Texture {
    SdlTexture(SDL_Renderer* renderer, PixelSize size)
        : handle(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height)) {
        if (!handle) throw std::runtime_error(fmt::format("A picture cannot be shown: {}", SDL_GetError()));
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    }

    void Write(int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        // The last argument is the length of a row in bytes; the bitmap's rows follow each other
        // without padding.
        SDL_UpdateTexture(handle.get(), &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    }

    SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
};

}  // namespace

Viewport Viewport::Within(PixelSize window) {
    // A 1000 by 1000 window gives 750 by 1000 with 125 pixels free on the left. One of 400 by 1000
    // gives 400 by 933, starting 33 down. The lower bound of 1 keeps a window without area from
    // producing an empty viewport.
    const int width = std::max(1, std::min(window.width, RoundToInt(window.height * widestAspect)));
    const int height = std::max(1, std::min(window.height, RoundToInt(window.width / narrowestAspect)));
    return {(window.width - width) / 2, (window.height - height) / 2, {width, height}};
}

SdlGraphics::SdlGraphics(SDL_Window* window)
    : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
    // Triangles without a texture are drawn with this mode. Setting it also tests the driver: one
    // that lacks custom blend modes, such as SDL's software renderer, fails here and not in the
    // middle of a frame.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), Blending(false)) != 0) {
        throw std::runtime_error(fmt::format("The game needs OpenGL, if only in software: {}", SDL_GetError()));
    }
    FitWindow();
    SDL_RendererInfo info{};
    // The prefix also matches the OpenGL ES drivers, such as "opengles2".
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how an OpenGL function is reached through SDL
        flushGl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
}

void SdlGraphics::FitWindow() {
    // This size is in pixels, which on a dense display are more than the window's points.
    SDL_GetRendererOutputSize(renderer.get(), &output.width, &output.height);
    viewport = Viewport::Within(output);
}

Vec2 SdlGraphics::ToScreen(Vec2 shareOfWindow) const {
    const Vec2 pixel = shareOfWindow * Vec2(output.width, output.height);
    // Measures up from the viewport's bottom edge. In a 1000 by 1000 window, the share (0.5, 0.25)
    // is pixel (500, 250) and becomes (375, 750). Points in the side bars fall outside the
    // screen's range.
    return {pixel.x - viewport.left, viewport.top + viewport.size.height - pixel.y};
}

void SdlGraphics::Present() {
    SDL_RenderPresent(renderer.get());
}

std::unique_ptr<Texture> SdlGraphics::CreateTexture(PixelSize size) {
    return std::make_unique<SdlTexture>(renderer.get(), size);
}

void SdlGraphics::Clear(Pixel color) {
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    // Clearing ignores the viewport, so the bars around the game are painted too.
    SDL_RenderClear(renderer.get());
    const SDL_Rect area{viewport.left, viewport.top, viewport.size.width, viewport.size.height};
    SDL_RenderSetViewport(renderer.get(), &area);
}

void SdlGraphics::Draw(Texture* texture, std::span<const DeviceVertex> triangles, bool opaque) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): this device made every texture it is given
    SDL_Texture* handle = texture ? static_cast<SdlTexture*>(texture)->handle.get() : nullptr;
    // SDL stores the mode in the texture, so it is set for each draw and not left from the last.
    if (handle) SDL_SetTextureBlendMode(handle, Blending(opaque));
    // Without an index list, each three vertices in a row form one triangle.
    SDL_RenderGeometry(renderer.get(), handle, reinterpret_cast<const SDL_Vertex*>(triangles.data()),
                       static_cast<int>(triangles.size()), nullptr, 0);
}

void SdlGraphics::Submit() {
    // Software OpenGL draws what it has on its own threads from here on, while the game prepares the rest of the frame.
    SDL_RenderFlush(renderer.get());
    if (flushGl) flushGl();
}

Bitmap SdlGraphics::Read() {
    // A null area means the current viewport, so the size matches only after a `Clear` has applied
    // it. Read before `Present`, after which the back buffer's content is undefined.
    Bitmap frame(viewport.size.width, viewport.size.height);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                         frame.width * static_cast<int>(sizeof(Pixel)));
    // Blending leaves arbitrary alpha behind, which would make parts of a saved picture
    // transparent.
    for (Pixel& pixel : frame.pixels) pixel.a = 255;
    return frame;
}
