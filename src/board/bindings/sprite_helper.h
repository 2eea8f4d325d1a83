#pragma once

#include "engine/base/math.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

/// Hands a picture to the sprite beside it, such as the mark of the bomb that a group would make, and remembers the
/// size that it then covers. The sprite shows only while it has a picture.
class SpriteHelper final : public Component {
public:
    /// None takes the sign away.
    void SetTeture(const Picture& texture);
    Vec2 Size() const { return size; }

private:
    Vec2 size{0};
};
