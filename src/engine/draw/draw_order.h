#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/draw/sorting.h"

class Drawable;

/// A drawable with what it inherits from the objects above it. Valid until the scene changes.
struct DrawItem {
    Drawable* drawable = nullptr;
    float opacity = 1;
    std::optional<Box> clip;  ///< World coordinates.
    float fade = 0;           ///< Over this last stretch before the clip's edges, in world units, it fades out.
    bool grey = false;
};

/// Every enabled drawable of the active objects, from the back to the front; transparent ones too.
std::vector<DrawItem> DrawOrder();

/// What an object hands down to those below it.
class DrawScope {
public:
    void Fade(float factor) { opacity *= factor; }
    void Grey() { grey = true; }
    void ClipTo(const Box& world);
    /// Clips the drawables on those layers alone, and lets them fade out over the last `fade` units before the edges.
    void ClipLayersTo(const Box& world, float fade, SortingLayers layers);

    /// What follows is sorted among itself and drawn as one unit. In a canvas, the group is lifted out of it.
    void BeginGroup(SortingLayerAndOrder sorting);

    /// What follows is drawn in the order of the tree, at this place in the whole scene, and free of outer clipping.
    void BeginCanvas(SortingLayerAndOrder sorting);

private:
    friend class DrawSorter;
    explicit DrawScope(class DrawSorter& sorter) : sorter(&sorter) {}

    /// What a drawable on this object inherits.
    DrawItem ItemOf(Drawable& drawable) const;

    /// A clip for some layers only.
    struct LayerClip {
        Box box;
        float fade = 0;
        SortingLayers layers;
    };

    DrawSorter* sorter;
    int group = 0;
    bool inCanvas = false;
    bool grey = false;
    float opacity = 1;
    std::optional<Box> clip;
    std::optional<LayerClip> layerClip;
};
