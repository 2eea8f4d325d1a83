/*
 * Feeds the mesh's index triples to Geometry::AddRepeating in their stored order, and picks for
 * each triangle between the repeating picture and the frame picture.
 */
#include "engine/draw/mesh.h"

#include "engine/data/fields.h"
#include "engine/draw/geometry.h"

void Mesh::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("picture", picture)("framePicture", framePicture);
    fields("textureScale", textureScale)("textureOffset", textureOffset)("scroll", scroll);
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    uv2.clear();
    colors.clear();
}

void Mesh::Build(Geometry& geometry) const {
    const Vec2 offset = textureOffset + Vec2(Scrolled(scroll.x), Scrolled(scroll.y));
    const auto corner = [&](int index, bool framing) {
        // The checked `at` throws on an index beyond a list, so a list that is filled must cover
        // each vertex the triangles use.
        const Vec2 tileUv = (uv.empty() ? Vec2(0) : uv.at(index)) * textureScale + offset;
        return Vertex{vertices.at(index), framing ? uv2.at(index) : tileUv,
                      colors.empty() ? color : color * colors.at(index)};
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // The first corner decides for the whole triangle.
        const bool framing = framePicture && !uv2.empty() && uv2.at(triangles[i]).x >= 0;
        const Picture& shown = framing ? framePicture : picture;
        // In a framed mesh a missing picture means nothing is drawn; without a frame it means
        // plain colour.
        if (framePicture && !shown) continue;
        // Neighbouring triangles with the same picture share a run.
        if (geometry.runs.empty() || geometry.runs.back().picture != shown) geometry.Use(shown);
        geometry.AddRepeating(corner(triangles[i], framing), corner(triangles[i + 1], framing),
                              corner(triangles[i + 2], framing));
    }
}
