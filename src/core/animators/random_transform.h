#pragma once

#include "core/random/ranges.h"
#include "engine/scene/component.h"

/// Turns and scales its object at random when that is created. A range without width is left out.
class RandomTransform final : public Component {
public:
    void Fields(FieldList& fields) override;

    FloatRange rotationZ;  ///< added
    FloatRange scaleX;     ///< set
    FloatRange scaleY;
    FloatRange scale;  ///< multiplies both, last

protected:
    void OnCreate() override;
};
