#pragma once

#include <vector>

#include "board/item_color.h"
#include "engine/base/ordered_map.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Drawable;

/// Shows a gem colour on the drawable of its object: as a tint, or as that colour's own picture.
class SetSpriteColor : public Component {
public:
    enum class Target { Sprite, Image, Text, ParticleSystem, TrailRenderer, LineRenderer };
    enum class Action { ChangeColor, ChangeSprite };
    friend constexpr std::string_view EnumNames(Target) {
        return "Sprite Image Text ParticleSystem TrailRenderer LineRenderer";
    }
    friend constexpr std::string_view EnumNames(Action) { return "ChangeColor ChangeSprite"; }

    /// In data: <sprites Red="gems/red" Green="gems/green"/>.
    using Sprites = OrderedMap<ItemColor, Picture>;
    using SpriteInfo = Sprites::value_type;

    /// Every binding on that object and below it, switched off or not.
    static void SetAll(const SceneObject& root, ItemColor itemColor, bool changeAlpha = false);

    void Fields(FieldList& fields) override;

    /// A colour without a picture leaves the old one.
    virtual void SetColor(ItemColor itemColor, bool changeAlpha = false);
    /// Empty when it tints, or has no picture for that colour.
    Picture GetSprite(ItemColor itemColor) const;

    /// White without a drawable.
    Color color() const;
    void SetTint(Color tint);
    /// Only a sprite or an image has one.
    Picture sprite() const;
    void SetSprite(const Picture& picture);

    Target target = Target::Sprite;
    Action action = Action::ChangeColor;
    Sprites sprites;

protected:
    Drawable* FindDrawable() const;

private:
    mutable Ref<Drawable> drawable;
};

/// Gives a particle system the colour's picture.
class SetParticleTextureFrameColor final : public SetSpriteColor {
public:
    SetParticleTextureFrameColor();
    void SetColor(ItemColor itemColor, bool changeAlpha = false) override;
};

/// Runs through the colour's pictures, again and again.
class SetSequenceSpriteColor final : public SetSpriteColor {
public:
    void Fields(FieldList& fields) override;
    void SetColor(ItemColor itemColor, bool changeAlpha = false) override;
    /// Starts the sequence over.
    void Refresh();

    OrderedMap<ItemColor, std::vector<Picture>> sequences;
    bool pause = false;
    float timePerFrame = 1.0f / 60;  ///< Seconds.

private:
    void OnUpdate() override;

    ItemColor shownColor = ItemColor::Unknown;
    std::vector<Picture> sequence;
    std::size_t frame = 0;
    float timer = 0;
};

/// Switches on the object of the colour, and leaves the others as they are.
class SetSceneObjectColor final : public SetSpriteColor {
public:
    void Fields(FieldList& fields) override;
    void SetColor(ItemColor itemColor, bool changeAlpha = false) override;

    OrderedMap<ItemColor, Ref<SceneObject>> objects;
};

/// Labels its object with a gem colour.
class ColorContent final : public Component {
public:
    void Fields(FieldList& fields) override;
    ItemColor Color() const { return itemColor; }

    ItemColor itemColor = ItemColor::Red;
};
