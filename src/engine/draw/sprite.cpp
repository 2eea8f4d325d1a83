/*
 * Works out the box that a picture fills around its pivot and lays the picture, then the overlay,
 * into it. Bounds and drawing start from the same unflipped box and apply the flip afterwards, so
 * the two agree.
 */
#include "engine/draw/sprite.h"

#include "engine/data/fields.h"
#include "engine/draw/geometry.h"

void Sprite::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("picture", picture)("overlay", overlay)("size", size)("mode", mode)("pixelSize", pixelSize);
    fields("flipX", flipX)("flipY", flipY)("hue", hue)("saturation", saturation)("value", value);
}

Vec2 Sprite::Flip() const {
    return {flipX ? -1 : 1, flipY ? -1 : 1};
}

Box Sprite::UnflippedBox() const {
    if (!picture) return {};
    const Vec2 pixels = picture.Size();
    // The first side above zero sets the scale: with size {2, 0}, a picture of 100 by 50 pixels
    // gets 0.02 units a pixel and a box of 2 by 1.
    const float unitsPerPixel = size.x > 0 ? size.x / pixels.x : size.y > 0 ? size.y / pixels.y : pixelSize;
    const Vec2 shown = size.x > 0 && size.y > 0 ? size : pixels * unitsPerPixel;
    return {-shown * picture.Pivot(), shown * (1.0f - picture.Pivot())};
}

Box Sprite::LocalBounds() const {
    const Box box = UnflippedBox();
    // Only the centre is mirrored, since multiplying the corners by -1 would swap min and max.
    return Box::Around(box.Centre() * Flip(), box.Size());
}

Box Sprite::WorldBounds() const {
    const Box box = LocalBounds();
    const Affine world = Owner().World();
    const Vec2 across = world.x * box.Size().x;
    const Vec2 up = world.y * box.Size().y;
    return Box::Around(world.Point(box.Centre()),
                       {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

void Sprite::Build(Geometry& geometry) const {
    if (!picture) return;
    const Box box = UnflippedBox();
    geometry.Use(picture.Adjusted(hue, saturation, value));
    switch (mode) {
        case Mode::Simple:
            geometry.AddBox(box, color);
            break;
        case Mode::Sliced:
            geometry.AddSliced(box, color, pixelSize);
            break;
        case Mode::Tiled:
            geometry.AddTiled(box, color, pixelSize);
            break;
    }
    if (overlay) {
        geometry.Use(overlay);
        // The overlay takes the sprite's opacity but not its tint.
        geometry.AddBox(box, Color{}.WithAlpha(color.a));
    }
    // This mirrors all vertices that the geometry holds, so it must not arrive with those of
    // another drawable.
    for (Vertex& vertex : geometry.vertices) vertex.position *= Flip();
}
