#pragma once

#include "engine/draw/device/graphics_device.h"

struct SDL_Renderer;
struct SDL_Window;

/// The part of a window's pixels that the game fills, counted from the top left corner.
struct Viewport {
    /// All of a window that has a phone's or a tablet's upright shape; the middle of any other.
    static Viewport Within(PixelSize window);

    int left = 0;
    int top = 0;
    PixelSize size;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

/// Draws into a window through SDL's renderer.
class SdlGraphics final : public GraphicsDevice {
public:
    /// Throws, with a sentence for the player, when the window cannot be drawn in.
    explicit SdlGraphics(SDL_Window* window);

    /// Takes the window's present size. Call it between frames.
    void FitWindow();

    /// The pixel of the game's screen, y up, under a point that is given as a share of the window, y down.
    Vec2 ToScreen(Vec2 shareOfWindow) const;

    /// Shows the frame that has been drawn.
    void Present();

    PixelSize Size() const override { return viewport.size; }
    std::unique_ptr<Texture> CreateTexture(PixelSize size) override;
    void Clear(Pixel color) override;
    void Draw(Texture* texture, std::span<const DeviceVertex> triangles, bool opaque) override;
    Bitmap Read() override;
    void Submit() override;

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    PixelSize output;
    Viewport viewport;
    void (*flushGl)() = nullptr;  // none where SDL draws without OpenGL
};
