#pragma once

#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <numbers>

/// The world is flat: x grows to the right, y upward, and angles are degrees counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Clamps `t` to 0..1 and gives exactly `to` at 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : t <= 0 ? from : from + (to - from) * t;
}

/// Goes the shorter way round.
inline float LerpAngle(float from, float to, float t) {
    return from + std::remainder(to - from, 360.0f) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline float SquaredLength(Vec2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}

inline float Length(Vec2 vector) {
    return std::sqrt(SquaredLength(vector));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}

/// The unit vector at that angle from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// Whether two points coincide for all practical purposes.
inline bool Near(Vec2 a, Vec2 b) {
    return SquaredLength(b - a) < 1e-10f;
}

/// Moves by at most `step` and never overshoots.
inline float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(1.0f, to - from) * step;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

/// Red, green, blue and opacity, each 0..1. White by default, since that is the tint that changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// An upright rectangle, edges included.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    friend bool operator==(const Box&, const Box&) = default;
};

/// A frame of reference: where its unit axes and its origin lie in the frame around it.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Vector(Vec2 local) const { return x * local.x + y * local.y; }
    Vec2 Point(Vec2 local) const { return origin + Vector(local); }

    /// Zero for a frame that is scaled to nothing.
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The inverse of `Point`. The origin gives exactly zero, and so does every point of a collapsed frame.
    Vec2 LocalPoint(Vec2 outer) const {
        const float determinant = Determinant();
        if (determinant == 0) return Vec2(0);
        const Vec2 offset = outer - origin;
        return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
    }

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
    }
};
