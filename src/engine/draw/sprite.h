#pragma once

#include "engine/draw/drawable.h"

/// World units to a pixel of board art: 128 pixels fill a cell of 0.7.
inline constexpr float boardPixelSize = 0.7f / 128;

/// A picture in the world, with its pivot on the object.
class Sprite : public Drawable {
public:
    /// How the picture fills `size`.
    enum class Mode { Simple, Sliced, Tiled };
    friend constexpr std::string_view EnumNames(Mode) { return "Simple Sliced Tiled"; }

    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;
    Picture GetPicture() const override { return picture; }
    void SetPicture(const Picture& value) override { picture = value; }

    /// What it covers, in the object's own coordinates.
    Box LocalBounds() const;
    Box WorldBounds() const;

    Picture picture;
    Picture overlay;  ///< Stretched over the same box, on top.
    Vec2 size{0};     ///< Zero for the picture's own size; one zero side keeps the picture's proportions.
    Mode mode = Mode::Simple;
    float pixelSize = boardPixelSize;  ///< Units to a pixel of the picture.
    bool flipX = false;
    bool flipY = false;

    /// See `Picture::Adjusted`. Each new combination makes a new picture, so these are not for animating.
    float hue = 0;
    float saturation = 1;
    float value = 1;

private:
    Box UnflippedBox() const;
    Vec2 Flip() const;
};
