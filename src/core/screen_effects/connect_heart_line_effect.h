#pragma once

#include "engine/data/fields.h"
#include "engine/draw/ribbon.h"

/// Records how a line's picture is cut into frames. The line itself shows the picture whole and still.
class ConnectHeartLineEffect final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields("lineRenderer", lineRenderer)("framesPerSecond", framesPerSecond);
        fields("uvAnimationTileX", uvAnimationTileX)("uvAnimationTileY", uvAnimationTileY);
    }

    Ref<Polyline> lineRenderer;
    int uvAnimationTileX = 3;
    int uvAnimationTileY = 3;
    float framesPerSecond = 10;
};
