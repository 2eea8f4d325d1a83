#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Tarnfold::tween::BeizerUitlity {

/// The curve from `p0` to `p2` that is pulled toward `p1`: quadratic, despite the name. `t` is not clamped.
inline Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

/// `count` points at even steps of `t`, without `p0` and ending on `p2`.
inline std::vector<Vec2> GetPoints(Vec2 p0, Vec2 p1, Vec2 p2, int count) {
    std::vector<Vec2> points;
    for (int i = 1; i <= count; ++i)
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(count), p0, p1, p2));
    return points;
}

}  // namespace Tarnfold::tween::BeizerUitlity

namespace BeizerUitlity = Tarnfold::tween::BeizerUitlity;

/// The same curve, by the names under which the flights know it.
namespace BeizerUtils {

using BeizerUitlity::CalculateCubicBezierPoint;

inline std::vector<Vec2> GetBeizerList(Vec2 p0, Vec2 p1, Vec2 p2, int count) {
    return BeizerUitlity::GetPoints(p0, p1, p2, count);
}

}  // namespace BeizerUtils
