#include "engine/draw/render/painter.h"

#include <algorithm>

#include "engine/draw/render/draw_list.h"
#include "engine/draw/render/picture_data.h"

namespace {

/// Filtering reads two texels along each axis. With many more than that to a screen pixel, edges begin to sparkle.
constexpr float mostTexelsPerPixel = 2.5f;
constexpr int mostHalvings = 4;

Pixel ToPixel(Color color) {
    // Never negative, so adding a half rounds to the nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): as said above
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Affine ViewToScreen(const Box& view, PixelSize screen) {
    const Vec2 scale = Vec2(screen.width, -screen.height) / view.Size();
    return {{scale.x, 0}, {0, scale.y}, -Vec2(view.min.x, view.max.y) * scale};
}

/// Judged by the first triangle, along the direction in which it shrinks the picture least.
int HalvingsFor(const Picture& picture, std::span<const Vertex> vertices, const Affine& toScreen) {
    const Vertex& a = vertices[0];
    const Affine inPicture{(vertices[1].uv - a.uv) * picture.Size(), (vertices[2].uv - a.uv) * picture.Size()};
    const Affine onScreen{toScreen.Vector(vertices[1].position - a.position),
                          toScreen.Vector(vertices[2].position - a.position)};
    float pixelsPerTexel = std::max(Length(onScreen.Vector(inPicture.LocalPoint({1, 0}))),
                                    Length(onScreen.Vector(inPicture.LocalPoint({0, 1}))));
    int halvings = 0;
    for (; halvings < mostHalvings && pixelsPerTexel > 0 && pixelsPerTexel * mostTexelsPerPixel < 1; ++halvings) {
        pixelsPerTexel *= 2;
    }
    return halvings;
}

}  // namespace

void Painter::Paint(const DrawList& list) {
    DevelopCaptures(list);
    textures.BeginFrame();
    batches = 0;
    device.Clear(ToPixel(list.background.WithAlpha(1)));
    const Affine toScreen = ViewToScreen(list.view, device.Size());
    for (std::size_t run = 0; run < list.geometry.runs.size(); ++run) {
        PaintRun(list.geometry.runs[run].picture, list.geometry.VerticesOf(run), toScreen);
    }
    Flush();
}

void Painter::DevelopCaptures(const DrawList& list) {
    for (const Geometry::Run& run : list.geometry.runs) {
        const PictureData* picture = run.picture.Data().get();
        if (!picture || !picture->exposure) continue;
        Paint(*picture->exposure);
        picture->render = [bitmap = picture->develop(device.Read())] { return bitmap; };
        picture->exposure.reset();
    }
}

void Painter::PaintRun(const Picture& picture, std::span<const Vertex> vertices, const Affine& toScreen) {
    if (vertices.empty()) return;
    const TextureCache::Place place =
        picture ? textures.Find(*picture.Data(), HalvingsFor(picture, vertices, toScreen)) : TextureCache::Place{};
    const bool opaque = place.opaque && std::ranges::all_of(vertices, [](auto& vertex) { return vertex.color.a >= 1; });
    if (place.texture != batchTexture || opaque != batchOpaque) Flush();
    batchTexture = place.texture;
    batchOpaque = opaque;

    for (const Vertex& vertex : vertices) {
        const Vec2 fromTopLeft(Clamp01(vertex.uv.x), Clamp01(1 - vertex.uv.y));
        batch.push_back(
            {toScreen.Point(vertex.position), ToPixel(vertex.color), place.uv.min + place.uv.Size() * fromTopLeft});
    }
}

void Painter::Flush() {
    if (batch.empty()) return;
    device.Draw(batchTexture, batch, batchOpaque);
    batch.clear();
    ++batches;
}
