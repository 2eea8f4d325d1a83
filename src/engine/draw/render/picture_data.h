#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/device/bitmap.h"
#include "engine/draw/picture.h"

struct DrawList;

/// What a `Picture` is a handle to.
struct PictureData {
    /// A picture of pixels that are already there.
    static Picture From(Bitmap bitmap);

    static std::uint64_t NextId();

    std::uint64_t id = NextId();  ///< Never used again, unlike its address.
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Slice border;

    /// Makes the pixels, each time that they are not in a texture.
    mutable std::function<Bitmap()> render;

    /// A capture is only a list of triangles until it is first shown; that costs next to nothing in a run that draws no
    /// frames. The painter then draws the list and hands its picture to `develop`, which gives the pixels.
    mutable std::shared_ptr<const DrawList> exposure;
    std::function<Bitmap(const Bitmap&)> develop;
};
