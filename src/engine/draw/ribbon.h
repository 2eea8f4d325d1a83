#pragma once

#include <span>
#include <vector>

#include "engine/draw/drawable.h"

/// A band along a path. The picture's left edge lies at the start and its right edge at the end.
class Ribbon : public Drawable {
public:
    void Fields(FieldList& fields) override;
    Picture GetPicture() const override { return picture; }
    void SetPicture(const Picture& value) override { picture = value; }

    Picture picture;
    float width = 0.1f;
    float endWidth = 1;    ///< A share of `width`.
    float endOpacity = 1;  ///< A share of the colour's own.

    Vec2 textureScale{1};  ///< The picture is read at uv * textureScale + textureOffset, and repeats.
    Vec2 textureOffset{0};
    float tileLength = 0;  ///< Above zero, u grows by 1 for each such length rather than once over the whole band.
    float scroll = 0;      ///< Pictures a second by which it runs towards the end.

protected:
    void BuildAlong(std::span<const Vec2> path, float widthScale, Geometry& geometry) const;
};

/// A ribbon through given points: a beam, a marked path.
class Polyline final : public Ribbon {
public:
    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;
    Affine Space() const override;

    std::vector<Vec2> points;
    bool worldSpace = true;  ///< Of the points and the width.
};

/// A ribbon that starts at its object and runs back along where it has been. By default it tapers and fades.
class Trail final : public Ribbon {
public:
    Trail();
    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;
    Affine Space() const override { return {}; }

    /// Forgets the way so far; call it after a jump.
    void Clear() { marks.clear(); }

    float time = 0.3f;  ///< Seconds of game time for which a place stays in the trail.
    bool emitting = true;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    std::vector<Mark> marks;  // oldest first
};
