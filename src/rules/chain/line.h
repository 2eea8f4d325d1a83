#pragma once

#include <vector>

#include "engine/scene/component.h"

class Mesh;

/// The three vertex indices of one triangle of a line's ribbon.
struct Triangle {
    Triangle(int a, int b, int c) : a(a), b(b), c(c) {}
    int a;
    int b;
    int c;
};

/// A flat ribbon through a list of points, built into the mesh beside it: one thread with mitred joints, which may be
/// smoothed into curves, or separate links, or separate bricks. Along the thread the picture runs from 0 to 1.
class Line final : public Component {
public:
    enum class ConnectionType { Thread = 0, Chain = 1, Brick = 2 };
    friend constexpr std::string_view EnumNames(ConnectionType) { return "Thread Chain Brick"; }

    void Fields(FieldList& fields) override;

    float thickness() const { return _thickness; }
    void SetThickness(float value);
    bool loop() const { return _loop; }
    void SetLoop(bool value);

    /// In the mesh's own coordinates.
    void AddPoint(Vec2 point);
    /// Ignores an index outside the list and a point that has not moved.
    void ChangePoint(int index, Vec2 point);
    void Clear();
    const std::vector<Vec2>& Points() const { return points; }

    /// Rebuilds the mesh now. Otherwise it is rebuilt once a frame when the line has changed.
    void Refresh();
    /// The point of `list`, where the ends run on straight or the line closes on itself.
    Vec2 GetPoint(int i, const std::vector<Vec2>& list) const;

    ConnectionType type = ConnectionType::Thread;
    int smooth = 0;             ///< steps to each segment of a curved thread; 1 or less keeps it straight
    float smoothPower = 0.33f;  ///< the length of a curve's handles, as a share of its segment
    float Thickness = 0;        ///< world units, taken when it is created

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Mesh& filter();
    std::vector<Vec2> Smoothed() const;
    void RefreshThread();
    void RefreshBrick();
    void Apply(std::vector<Vec2> vertices, const std::vector<Triangle>& triangles, std::vector<Vec2> uv, float length);

    std::vector<Vec2> points;
    float _thickness = 1;
    bool _loop = false;
    bool changed = true;
    Ref<Mesh> _filter;
};
