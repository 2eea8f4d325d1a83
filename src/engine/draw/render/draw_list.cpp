/*
 * Turns the scene into one list of world triangles. Each item in draw order is built in its own
 * space into a scratch geometry, then rewritten by its visuals, greyed if asked, moved into the
 * world, and clipped into the list. The scratch is shared by all items of a frame, so each build
 * starts by clearing it.
 */
#include "engine/draw/render/draw_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/drawable.h"
#include "engine/draw/render/clipping.h"
#include "engine/scene/scene_object.h"

namespace {

// An additive colour keeps its light but gets alpha 0, so that blending adds it without dimming
// what lies beneath. Red 1 with alpha 0.5 at opacity 0.5 becomes 0.25.
Color Premultiplied(Color color, float opacity, bool additive) {
    const float alpha = Clamp01(color.a * opacity);
    return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

// Tests all four channels, since an additive vertex has alpha 0 and still shows.
bool IsBlank(const Vertex& vertex) {
    return vertex.color == Color{0, 0, 0, 0};
}

void DrainColor(Geometry& geometry) {
    constexpr float saturation = 0.08f;
    constexpr float value = 0.8f;
    // Pictures without a name keep their pixels, and only their vertex colours are drained.
    // Adjusting them would add a cache entry for each one made during the game.
    for (Geometry::Run& run : geometry.runs)
        if (!run.picture.Name().empty()) run.picture = run.picture.Adjusted(0, saturation, value);
    for (Vertex& vertex : geometry.vertices) {
        // Greys towards the brightest channel: (1, 0.5, 0) becomes (1, 0.96, 0.92).
        const float light = std::max({vertex.color.r, vertex.color.g, vertex.color.b});
        vertex.color = Lerp(Color{light, light, light, vertex.color.a}, vertex.color, saturation);
    }
}

/// Leaves in `geometry` the item's triangles in the world.
void BuildItem(const DrawItem& item, float pixelsPerWorldUnit, Geometry& geometry) {
    // Comes before the early return, or a hidden item would leave the previous item's triangles to
    // be added twice.
    geometry.Clear();
    const Drawable& drawable = *item.drawable;
    const Affine space = drawable.Space();
    if (item.opacity <= 0 || space.Determinant() == 0) return;

    geometry.pixelsPerUnit = pixelsPerWorldUnit * std::max(Length(space.x), Length(space.y));
    drawable.Build(geometry);
    ForEachVisual(drawable.Owner(), [&](const Visual& visual) { visual.Rewrite(geometry); });
    if (item.grey) DrainColor(geometry);
    for (Vertex& vertex : geometry.vertices) {
        vertex.position = space.Point(vertex.position);
        vertex.color = Premultiplied(vertex.color, item.opacity, drawable.additive);
    }
}

void AddClipped(const Geometry& source, const Box& clip, float fade, Geometry& target) {
    for (std::size_t run = 0; run < source.runs.size(); ++run) {
        target.Use(source.runs[run].picture);
        const std::span<const Vertex> vertices = source.VerticesOf(run);
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const std::span<const Vertex, 3> triangle = vertices.subspan(i).first<3>();
            if (std::ranges::all_of(triangle, IsBlank)) continue;
            if (fade > 0) {
                ClipAndFadeTriangle(triangle, clip, fade, target.vertices);
            } else {
                ClipTriangle(triangle, &Vertex::position, clip, target.vertices);
            }
        }
    }
}

}  // namespace

void DrawList::Record() {
    const Ref<Camera> camera = Camera::Main();
    view = Camera::MainView();
    background = camera ? camera->background : Color{0, 0, 0};
    geometry.Clear();

    // Cutting at the screen's edge is the device's job. This only drops what is far outside, and keeps numbers small.
    const Box surroundings = Box::Around(view.Centre(), view.Size() * 1.5f);
    // A screen 1080 pixels high that shows 10 units gives 108.
    const float pixelsPerWorldUnit = Screen::Size().y / view.Size().y;
    Geometry built;
    for (const DrawItem& item : DrawOrder()) {
        // Building touches only the scratch, so a drawable that throws there is logged and left
        // out while the rest of the frame is kept.
        try {
            BuildItem(item, pixelsPerWorldUnit, built);
            AddClipped(built, item.clip.value_or(surroundings), item.fade, geometry);
        } catch (const std::exception& failure) {
            Log::Error("{} cannot be drawn: {}", item.drawable->Owner().Path(), failure.what());
        }
    }
}
