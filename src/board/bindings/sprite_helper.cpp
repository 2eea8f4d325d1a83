/*
 * Sets the picture, then builds the sprite's shape just to measure it; without a sprite the old
 * size stays.
 */
#include "board/bindings/sprite_helper.h"

#include "engine/draw/geometry.h"
#include "engine/draw/sprite.h"

void SpriteHelper::SetTeture(const Picture& texture) {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    if (!sprite) return;
    sprite->picture = texture;
    sprite->SetEnabled(static_cast<bool>(texture));
    Geometry shape;
    sprite->Build(shape);
    size = shape.Bounds().Size();
}
