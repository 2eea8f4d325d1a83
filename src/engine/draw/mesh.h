#pragma once

#include <vector>

#include "engine/draw/drawable.h"

/// Triangles made in code, in the object's own coordinates. They all face the camera, so there are no normals.
///
/// `picture` is laid on by `uv`, and repeats. With a `framePicture` and `uv2` the mesh is a framed area: a triangle
/// whose `uv2.x` is negative shows `picture` as before, and any other shows `framePicture` by its `uv2`.
/// Without a `picture` it is plain colour, or, when framed, the frame alone.
class Mesh : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;
    Picture GetPicture() const override { return picture; }
    void SetPicture(const Picture& value) override { picture = value; }

    /// Removes the triangles and keeps the look.
    void Clear();

    std::vector<Vec2> vertices;
    std::vector<int> triangles;  ///< Three indices each, drawn in order.
    std::vector<Vec2> uv;        ///< From the picture's bottom left corner. Empty, or one for each vertex,
    std::vector<Vec2> uv2;       ///< as are these
    std::vector<Color> colors;   ///< and these.

    Picture picture;
    Picture framePicture;
    Vec2 textureScale{1};  ///< `picture` is read at uv * textureScale + textureOffset + scroll * game time.
    Vec2 textureOffset{0};
    Vec2 scroll{0};
};
