#pragma once

#include "engine/draw/render/draw_list.h"
#include "engine/draw/render/painter.h"
#include "engine/draw/text/glyph_cache.h"

/// Draws the scene on the platform's device. The game runs the same whether or not its frames are drawn.
class Renderer {
public:
    Renderer();

    /// That of the running application.
    static Renderer& Current();

    void DrawFrame();

    /// Draws a frame and answers its pixels.
    Bitmap Screenshot();

    /// How many draw calls the last frame took.
    int Batches() const { return painter.Batches(); }

    /// How much the last frame covered, in screens.
    double Screens() const { return painter.Screens(); }

    GlyphCache& Glyphs() { return glyphs; }

private:
    GraphicsDevice& device;
    Painter painter;
    GlyphCache glyphs;
    DrawList list;  // kept for its memory
};
