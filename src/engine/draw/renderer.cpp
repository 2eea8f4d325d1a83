/*
 * Records the scene into one list and paints it on the platform's device; a screenshot draws a new
 * frame before reading the pixels.
 */
#include "engine/draw/renderer.h"

#include "engine/base/per_run.h"
#include "engine/platform.h"

Renderer::Renderer() : device(*Platform::Current().graphics), painter(device), glyphs(*Platform::Current().imaging) {}

Renderer& Renderer::Current() {
    static PerRun<Renderer> current;
    return *current;
}

void Renderer::DrawFrame() {
    list.Record();
    painter.Paint(list);
}

Bitmap Renderer::Screenshot() {
    DrawFrame();
    return device.Read();
}
