#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Shrinks the bars of a page on screens shorter than a phone's, such as a tablet's, and gives the height that they
/// free to the element between them: there, the board. Each bar scales about its pivot, and its way from its anchor
/// shrinks with it, so that the bars keep to their edges.
class ShortScreenFit final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The scale of the bars on a page of that height, in canvas units.
    float ScaleFor(float pageHeight) const;

    float fullHeight = 2731;  ///< A 16:9 phone's canvas, at which the bars keep their size.
    float minScale = 0.7f;
    std::vector<Ref<SceneObject>> bars;
    Ref<SceneObject> between;
    float topRoom = 720;     ///< Canvas units that `between` keeps free above it at full scale,
    float bottomRoom = 480;  ///< and below it.

private:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    void OnDisable() override { Apply(1); }

    void Follow();
    void Apply(float scale);

    float applied = 1;
};
