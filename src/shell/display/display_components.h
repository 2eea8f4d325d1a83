#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"
#include "rules/goals/star_type.h"
#include "shell/display/theme_element.h"
#include "shell/profile/player.h"

class Image;
class Sprite;

/// Shows one picture of a list, chosen by chance, on the sprite or image beside it.
class SetRandomSprite final : public Component {
public:
    enum class Target { Sprite, Image };

    void Fields(FieldList& fields) override;
    /// An empty list leaves the picture as it is.
    void Set();

    Target target = Target::Sprite;
    std::vector<Picture> sprites;

private:
    void OnStart() override { Set(); }
};

/// Gives the sprite beside it a shift of hue, saturation and value once, and goes.
class HSVSprite final : public Component {
public:
    void Fields(FieldList& fields) override;

    float hue = 0;
    float saturation = 1;
    float value = 1;

private:
    void OnCreate() override;
};

/// Puts the drawable of one kind beside it onto a sorting layer and order.
class SetSortingLayer final : public Component {
public:
    enum class Type { Mesh, Particle, Trail, Sprite };

    void Fields(FieldList& fields) override;
    void Refresh();

    Type type = Type::Sprite;
    SortingLayerAndOrder sorting;

private:
    void OnCreate() override { Refresh(); }
};

/// Shows the image beside it when a star is won: in the level being played, or else the best of the selected level.
class StarImageActivator final : public Component {
public:
    void Fields(FieldList& fields) override;

    StarType starType = StarType::First;
    bool fromCurrentScore = true;

private:
    void OnEnable() override;
    bool IsReached() const;
};

/// Dresses an image for the difficulty of the level that begins, from a picture or a colour for each.
class LevelThemeImage : public Component, public IThemeElement {
public:
    void Fields(FieldList& fields) override;
    void SetTheme(LevelDifficulty difficulty) override;

    Ref<Image> target;
    LevelDifficulty theme = LevelDifficulty::Normal;
    bool setupOnAwake = true;

protected:
    /// False for a difficulty that it has nothing for.
    virtual bool Apply(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelCreated();

    std::vector<Picture> sprites;
};

class LevelThemeImageColor final : public LevelThemeImage {
public:
    void Fields(FieldList& fields) override;

private:
    bool Apply(int index) override;

    std::vector<Color> colors;
};

/// Colours the triangles of its object from one end to the other.
class UIGradient final : public Visual {
public:
    enum class Type { Vertical, Horizontal };

    void Fields(FieldList& fields) override;
    /// A shape with no extent in that direction keeps its colours.
    void Rewrite(Geometry& geometry) const override;

    Type GradientType = Type::Vertical;
    float Offset = 0;
    Color StartColor;
    Color EndColor;
};

/// Draws a soft outline round its object: copies of its shape in one colour, on a circle behind it.
class UIOutline2 final : public Visual {
public:
    void Fields(FieldList& fields) override;
    void Rewrite(Geometry& geometry) const override;

    float outlineSize = 0.1f;
    int sides = 9;
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
};

namespace RawImageExtension {

/// The size that fits the image's picture into its parent's rectangle, less a share `padding`, keeping the picture's
/// shape; it takes that size. An image without a picture keeps its size.
Vec2 SizeToParent(Image& image, float padding = 0);

}  // namespace RawImageExtension

constexpr std::string_view EnumNames(SetRandomSprite::Target) {
    return "Sprite Image";
}

constexpr std::string_view EnumNames(SetSortingLayer::Type) {
    return "Mesh Particle Trail Sprite";
}

constexpr std::string_view EnumNames(UIGradient::Type) {
    return "Vertical Horizontal";
}
