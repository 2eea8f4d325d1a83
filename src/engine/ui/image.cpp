/*
 * Turns a picture or a plain colour into geometry for the share of the rectangle that is filled.
 * `Build` first finds the box the picture takes up, then either cuts a pie from it or shortens it
 * along one axis and draws it tiled, sliced or plain. Shares run from 0 to 1 across the box and
 * double as texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/draw/geometry.h"
#include "engine/ui/ui_fields.h"

namespace {

Vec2 PointIn(const Box& box, Vec2 shares) {
    return box.min + box.Size() * shares;
}

/// Where a ray from the middle of the unit square leaves it, by its angle clockwise from straight up.
Vec2 OnSquare(float degrees) {
    // At 45 degrees both parts of the ray are about 0.707, so it is stretched by 0.5 / 0.707 and
    // ends in the corner (1, 1).
    const Vec2 ray = Direction(90 - degrees);
    return Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("picture", picture)("keepAspect", keepAspect)("tiled", tiled)("pixelScale", pixelScale);
    fields("fill", fill)("fillMethod", fillMethod)("fillReversed", fillReversed);
}

void Image::OnConstruct() {
    Graphic::OnConstruct();
    if (!GetRect().IsUnsized()) return;
    SetNativeSize();
    // Only a pivot still in the middle gives way to the picture's; any other is kept.
    if (picture && GetRect().Pivot() == Vec2(0.5f)) GetRect().SetPivot(picture.Pivot());
}

void Image::SetNativeSize() {
    if (picture) GetRect().SetSize(picture.Size() * unitsPerPixel);
}

void Image::Build(Geometry& geometry) const {
    // Written this way round, the test also turns away a fill that is not a number.
    if (!(fill > 0)) return;
    geometry.Use(picture);
    const Box box = PictureBox();
    if (fill < 1 && fillMethod == FillMethod::Radial) {
        AddPie(geometry, box);
        return;
    }

    const Box share = FilledShare();
    const Box shown{PointIn(box, share.min), PointIn(box, share.max)};
    if (picture && tiled) {
        geometry.AddTiled(shown, color, unitsPerPixel * pixelScale);
    } else if (picture && !keepAspect && picture.Border() != Slice{}) {
        // The whole sliced picture goes into the shortened box, whereas `AddBox` below also gets
        // `share`, to cut the picture itself.
        geometry.AddSliced(shown, color, unitsPerPixel * pixelScale);
    } else {
        geometry.AddBox(shown, color, share);
    }
}

Box Image::PictureBox() const {
    const Box box = GetRect().LocalBox();
    if (!keepAspect || !picture) return box;
    const Vec2 room = box.Size() / picture.Size();
    // A 50 by 50 picture in a 200 by 100 box could grow 4 times across but 2 times up, so it
    // becomes 100 by 100.
    return Box::Around(box.Centre(), picture.Size() * std::min(room.x, room.y));
}

Box Image::FilledShare() const {
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    Box share = wholePicture;
    if (fillReversed) {
        // A reversed fill of 0.25 shows the shares from 0.75 to 1.
        share.min[axis] = 1 - Clamp01(fill);
    } else {
        share.max[axis] = Clamp01(fill);
    }
    return share;
}

void Image::AddPie(Geometry& geometry, const Box& box) const {
    constexpr float sector = 45;  // so that no triangle spans a corner
    const float sense = fillReversed ? -1 : 1;
    const auto vertex = [&](Vec2 uv) { return Vertex{PointIn(box, uv), uv, color}; };
    // A fill of 0.3 ends at 108 degrees and takes three triangles: 0 to 45, 45 to 90 and 90 to
    // 108.
    for (float from = 0, end = 360 * fill; from < end; from += sector)
        geometry.AddTriangle(vertex(Vec2(0.5f)), vertex(OnSquare(sense * from)),
                             vertex(OnSquare(sense * std::min(from + sector, end))));
}
