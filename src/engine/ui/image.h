#pragma once

#include "engine/ui/graphic.h"

/// A picture over an element's rectangle, nine-sliced when it has borders; without a picture, plain colour.
/// An element that is given no size takes that of its picture, and its pivot too unless it has its own.
class Image : public Graphic, public IAnimatable {
public:
    /// `Horizontal` fills from the left, `Vertical` from the bottom, and `Radial` clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    friend constexpr std::string_view EnumNames(FillMethod) { return "Horizontal Vertical Radial"; }

    /// Screen art is drawn for a screen of half the canvas's width.
    static constexpr float unitsPerPixel = 2;

    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;

    Picture GetPicture() const override { return picture; }
    void SetPicture(const Picture& next) override { picture = next; }

    /// Gives the element the size of its picture.
    void SetNativeSize();

    float* AnimatedValue(std::string_view name) override { return name == "fill" ? &fill : nullptr; }

    Picture picture;
    bool keepAspect = false;  ///< As large as fits, in the middle of the rectangle.
    bool tiled = false;
    float pixelScale = 1;  ///< Enlarges borders and tiles.

    float fill = 1;  ///< The share that shows. A sliced picture keeps both its ends.
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;

protected:
    void OnConstruct() override;

private:
    Box PictureBox() const;
    Box FilledShare() const;
    void AddPie(Geometry& geometry, const Box& box) const;
};
