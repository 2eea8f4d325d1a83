#pragma once

#include "engine/draw/drawable.h"

class Rect;

/// A spotlight: cuts a hole into the image on its object, which closes in on a target from the size of the screen.
class HoleRectImage final : public Visual {
public:
    void Fields(FieldList& fields) override;
    void Rewrite(Geometry& geometry) const override;

    void SetTarget(const Ref<Rect>& element);

    /// In the units of the outermost canvas.
    Box Hole() const { return Box::Around(_center, Vec2(_currentOffsetX, _currentOffsetY) * 2.0f); }

    Ref<Rect> target;
    float _shrinkTime = 0.5f;  ///< Seconds.

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Rect> root;
    Vec2 _center{0};

    // Half the width and half the height.
    float _targetOffsetX = 0;
    float _targetOffsetY = 0;
    float _currentOffsetX = 0;
    float _currentOffsetY = 0;
    float _shrinkVelocityX = 0;
    float _shrinkVelocityY = 0;
};
