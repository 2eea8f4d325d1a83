/*
 * Changes how objects look, through small components and one free function. The simple components
 * set a picture, colour shift, sorting or visibility when their object is created, started or
 * enabled, and do nothing to it if the drawable they need is missing. LevelThemeImage listens to
 * Project::onLevelCreate while enabled and passes the level's difficulty through SetTheme to the
 * virtual Apply, which picks from a list. UIGradient and UIOutline2 rewrite the vertices handed to
 * them, and SizeToParent sets an image's size once per call.
 */
#include "shell/display/display_components.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/level/level_design.h"
#include "core/random/picks.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particles.h"
#include "engine/draw/ribbon.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "shell/profile/current_user.h"

namespace {

Ref<Drawable> DrawableOf(const Component& beside, SetRandomSprite::Target target) {
    if (target == SetRandomSprite::Target::Image) return beside.GetComponent<Image>();
    return beside.GetComponent<Sprite>();
}

Ref<Drawable> DrawableOf(const Component& beside, SetSortingLayer::Type type) {
    switch (type) {
        case SetSortingLayer::Type::Mesh:
            return beside.GetComponent<Mesh>();
        case SetSortingLayer::Type::Particle:
            return beside.GetComponent<Particles>();
        case SetSortingLayer::Type::Trail:
            return beside.GetComponent<Trail>();
        case SetSortingLayer::Type::Sprite:
            return beside.GetComponent<Sprite>();
    }
    return {};
}

// Does not clamp `t`: UIGradient can pass values outside 0 to 1 and leaves the limiting to
// InBytes.
Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * t;
}

/// Rounds each channel to the 256 steps of a stored colour.
Color InBytes(Color color) {
    const auto step = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255; };
    return {step(color.r), step(color.g), step(color.b), step(color.a)};
}

}  // namespace

void SetRandomSprite::Fields(FieldList& fields) {
    fields("target", target)("sprites", sprites);
}

void SetRandomSprite::Set() {
    if (sprites.empty()) return;
    if (const auto drawable = DrawableOf(*this, target)) drawable->SetPicture(RandomExtensions::GetRandom(sprites));
}

void HSVSprite::Fields(FieldList& fields) {
    fields("hue", hue)("saturation", saturation)("value", value);
}

void HSVSprite::OnCreate() {
    if (const auto sprite = GetComponent<Sprite>()) {
        sprite->hue = hue;
        sprite->saturation = saturation;
        sprite->value = value;
    }
    // The sprite now holds the values, so nothing is left to do; the component also goes when
    // there was no sprite.
    RemoveFromOwner();
}

void SetSortingLayer::Fields(FieldList& fields) {
    fields("type", type)("sorting", sorting);
}

void SetSortingLayer::Refresh() {
    if (const auto drawable = DrawableOf(*this, type)) drawable->sorting = sorting;
}

void StarImageActivator::Fields(FieldList& fields) {
    fields("starType", starType)("fromCurrentScore", fromCurrentScore);
}

void StarImageActivator::OnEnable() {
    if (const auto image = GetComponent<Image>()) image->SetEnabled(IsReached());
}

// A score equal to the star's threshold counts as reached. Except for None, a star is not reached
// without a session or, in the other mode, without a selected level; without a profile the best
// score is taken as 0.
bool StarImageActivator::IsReached() const {
    if (starType == StarType::None) return true;
    if (fromCurrentScore) {
        const auto& session = SessionInfo::current;
        return session && StarScore(session->design, starType) <= session->GetScore();
    }
    const auto& selected = *LevelDesign::selected;
    if (!selected) return false;
    const int best = CurrentUser::main ? CurrentUser::main->GetScore(selected->number) : 0;
    return StarScore(*selected, starType) <= best;
}

void LevelThemeImage::Fields(FieldList& fields) {
    fields("target", target)("sprites", sprites)("theme", theme)("setupOnAwake", setupOnAwake);
}

void LevelThemeImageColor::Fields(FieldList& fields) {
    LevelThemeImage::Fields(fields);
    fields("colors", colors);
}

// The hub is emptied at every level start; the page that holds this comes again after that, and with it the listener.
void LevelThemeImage::OnEnable() {
    Project::onLevelCreate.Add(*this, &LevelThemeImage::OnLevelCreated);
}

void LevelThemeImage::OnDisable() {
    Project::onLevelCreate.Remove(*this);
}

void LevelThemeImage::OnLevelCreated() {
    if (setupOnAwake && SessionInfo::current) SetTheme(Player::GetLevelDifficulty(SessionInfo::current->level()));
}

// The enum's value less one is the list index: value 2 takes entry 1, and value 0 becomes -1,
// which Apply turns down. `theme` keeps the new difficulty even then.
void LevelThemeImage::SetTheme(LevelDifficulty difficulty) {
    theme = difficulty;
    if (!Apply(static_cast<int>(difficulty) - 1)) Log::Warning("error has on {}", Owner().name);
}

bool LevelThemeImage::Apply(int index) {
    if (!target || index < 0 || index >= std::ssize(sprites)) return false;
    target->picture = sprites[index];
    return true;
}

// Replaces the base version, so only the colour changes and the picture stays; `sprites` is not
// looked at.
bool LevelThemeImageColor::Apply(int index) {
    if (!target || index < 0 || index >= std::ssize(colors)) return false;
    target->color = colors[index];
    return true;
}

void UIGradient::Fields(FieldList& fields) {
    fields("GradientType", GradientType)("Offset", Offset)("StartColor", StartColor)("EndColor", EndColor);
}

void UIGradient::Rewrite(Geometry& geometry) const {
    if (geometry.vertices.empty()) return;
    const auto along = [this](const Vertex& vertex) {
        return GradientType == Type::Vertical ? vertex.position.y : vertex.position.x;
    };
    const auto [lowest, highest] = std::ranges::minmax(geometry.vertices, {}, along);
    const float from = along(lowest);
    const float extent = along(highest) - from;
    // A flat shape lies all at its lowest edge.
    for (Vertex& vertex : geometry.vertices) {
        // For a shape that runs from -10 to 30 along the axis, a vertex at 0 has the share 10 / 40
        // = 0.25.
        const float share = extent > 0 ? (along(vertex) - from) / extent : 0;
        // A positive Offset moves the start colour further along. From black to white with 0.5,
        // everything up to the middle stays black and the far edge gets 0.5, stored as 128 of 255.
        vertex.color = InBytes(Lerp(StartColor, EndColor, share - Offset));
    }
}

void UIOutline2::Fields(FieldList& fields) {
    fields("outlineSize", outlineSize)("sides", sides)("effectColor", effectColor)("effectDistance", effectDistance);
}

// Turns n vertices into (sides + 1) * n: with 9 sides, a quad of 4 vertices becomes 40. An empty
// shape, or a count of sides below 1, is left untouched.
void UIOutline2::Rewrite(Geometry& geometry) const {
    if (sides <= 0 || geometry.vertices.empty()) return;
    const Geometry shape = geometry;
    geometry.Clear();
    for (int side = 0; side < sides; ++side) {
        const float angle = static_cast<float>(side) * 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
        const Vec2 offset = effectDistance + outlineSize * Vec2(std::cos(angle), std::sin(angle));
        Geometry copy = shape;
        for (Vertex& vertex : copy.vertices) {
            vertex.position += offset;
            // Taking in the vertex's own alpha lets the outline fade with its object: 0.5 times
            // 0.5 gives 0.25.
            vertex.color = effectColor.WithAlpha(effectColor.a * vertex.color.a);
        }
        geometry.Add(copy);
    }
    // Added last, so that the shape itself lies over the copies.
    geometry.Add(shape);
}

Vec2 RawImageExtension::SizeToParent(Image& image, float padding) {
    Rect& rect = image.GetRect();
    const Vec2 picture = image.picture.Size();
    const auto parent = image.Owner().Parent();
    if (picture.x <= 0 || picture.y <= 0 || !parent) return rect.Size();

    Vec2 room = Rect::Of(*parent).Size();
    // The remainder folds the angle into a half turn, so 90, -90 and 270 all come out at 90. The
    // image's width then runs along the parent's height, hence the swap; at 45 degrees the room
    // stays as it is.
    const float turns = std::fmod(std::abs(image.Owner().LocalRotation()), 180.0f);
    if (std::abs(turns - 90) < 1) std::swap(room.x, room.y);
    const float aspect = picture.x / picture.y;
    // Fits by height first and falls back to the width. In a room of 300 by 200 with padding 0.1,
    // a 2:1 picture would be 360 by 180, wider than the 270 allowed, and so becomes 270 by 135.
    Vec2 size{aspect * (1 - padding) * room.y, (1 - padding) * room.y};
    if (size.x > (1 - padding) * room.x) size = {(1 - padding) * room.x, (1 - padding) * room.x / aspect};
    rect.SetSize(size);
    return size;
}
