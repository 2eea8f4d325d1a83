#pragma once

#include <string>

#include "board/effects/stock_effects.h"
#include "board/item_color.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "rules/goals/star_type.h"

class ClipPlayer;
class Image;
class Label;
class Sprite;

// The score as the level screen shows it: a bar that fills toward the third star, star markers along it, stars that
// light up, a counting number, and the stars that other screens show from the best score kept.

/// Fills toward the third star's score, and announces each star as it is passed.
class ScoreBar final : public Component {
public:
    /// The star count just reached; once, with the higher count, when a move passes two stars.
    static inline PerRun<Event<StarType>> onStarGet;

    float current = 0;  ///< the star count announced so far
    Ref<Image> image;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

/// A mark on the bar.
class ScoreBarNotch final : public Component {
public:
    void Fields(FieldList& fields) override;

    Ref<class Rect> rect;
    StarType star = StarType::None;

private:
    void OnCreate() override;
};

/// A star on the bar that lights up, with its default clip, when the bar reaches it.
class ScoreBarStar final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Refresh();
    void OnStarGet(StarType star);

    bool filled = false;
    StarType starType = StarType::First;
    Ref<ClipPlayer> anim;
    Ref<Image> image;
    std::string state;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Counts up toward the score, a full bar's worth in about three seconds.
class ScoreCounter final : public Component {
public:
    Ref<Label> label;
    float target = 0;
    float current = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

/// A number that floats up from the board.
class ScoreEffect final : public AnimationEffect {
public:
    void Fields(FieldList& fields) override;

    /// Points of a match. The board speaks for itself, so this shows nothing.
    static void ShowScore(Vec2 position, int score, ItemColor color, float scale, const Ref<ScoreEffect>& reference);
    static void Emit(Vec2 position, const std::string& score, ItemColor color, float scale, Ref<ScoreEffect> reference);

    void SetScore(const std::string& score) const;

    Ref<Label> label;
    static inline Ref<ScoreEffect> mainReference;
};

/// Three star pictures, each shown once its score is reached: in the level, or by the best score kept.
class ScoreStar final : public Component {
public:
    void Fields(FieldList& fields) override;

    bool GetStar(StarType star);

    Ref<ClipPlayer> anim;
    bool filled = false;
    StarType starType = StarType::None;
    bool fromCurrentScore = true;
    Ref<SceneObject> star1;
    Ref<SceneObject> star2;
    Ref<SceneObject> star3;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Stands on the bar where its star's score is.
class ScoreStarPlaceholder final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The bar's length in canvas units.
    static constexpr float barLength = 244;

    /// Where along the bar, as a share of it, the star's marker stands: at its score's share of the third star's, but
    /// at least `minGap` (a share too) from the next marker, so that stars whose scores lie close stay apart.
    static float Share(const LevelDesign& design, StarType star, float minGap);

    Ref<class Rect> rect;
    StarType star = StarType::None;
    float length = barLength;
    float minGap = 0;  ///< canvas units between the middles of two markers

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// The one, two or three stars that a level has been won with.
class ScoreStarFromMemory final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A best score earns a star at the star's score, as in the level; 0 for a level that is not there.
    static int HowManyStars(int level);
    int HowManyStars() const { return HowManyStars(level); }
    void Resresh() const;

    Ref<Image> image;
    Ref<Sprite> srenderer;
    Picture oneStar;
    Picture twoStar;
    Picture threeStar;
    int level = 0;

private:
    void OnCreate() override;
    void OnEnable() override { Resresh(); }
};
