#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

/// A sign that a rule lays over a content, such as the mark of the bomb that a group would make. It sits beside a
/// sprite of its own, which shows the sign and hides without one.
class SpriteHelper final : public Component {
public:
    /// None takes the sign away.
    void SetTeture(const Picture& texture);
};
