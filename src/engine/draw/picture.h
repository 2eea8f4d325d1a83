#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

struct PictureData;
template <class T>
struct FieldCodec;

/// The margins of a picture that keep their size when it is stretched, in its pixels.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Slice&, const Slice&) = default;
};

/// A cheap handle to a picture, or to none. Pixels are decoded when they are first drawn; all else is known at once.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data) : data(std::move(data)) {}

    /// The picture made from `data/art/<name>.svg`. Throws when there is none.
    static Picture Named(std::string_view name);
    static bool Exists(std::string_view name);

    /// From the bytes of an image file; empty when they are not one.
    static Picture Decode(std::string_view bytes);

    /// The scene as it stands now, at a quarter of the screen's size and blurred. `grey` 1 takes all its colour away.
    static Picture CaptureBlurred(float grey);

    /// The same picture with its hue turned by a share of the colour wheel, and its saturation and value multiplied.
    /// A capture stays as it is.
    Picture Adjusted(float hue, float saturation = 1, float value = 1) const;

    explicit operator bool() const { return data != nullptr; }

    /// Empty for no picture and for one made while the game runs.
    const std::string& Name() const;
    Vec2 Size() const;   ///< Pixels; zero for no picture.
    Vec2 Pivot() const;  ///< A share of the size, from the bottom left corner.
    Slice Border() const;

    const std::shared_ptr<const PictureData>& Data() const { return data; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::shared_ptr<const PictureData> data;
};

/// Its name; "" is none.
template <>
struct FieldCodec<Picture> {
    static Picture Parse(std::string_view text);
};
