#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The part of the window that the game fills. Its pixels count from the bottom left corner.
struct Screen {
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();  ///< Width over height.

    /// Asks for the game to be drawn at fewer pixels and scaled up. A phone does that; a desktop window keeps its own.
    static void SetResolution(int width, int height);
};

/// Looks at the world, upright and without perspective, from its object's position.
class Camera final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The camera that the screen shows: of those that are enabled, the last to become so.
    static Ref<Camera> Main();

    /// What the screen shows of the world. Without a camera, that is what a new one at the origin would show.
    static Box MainView();

    Box View() const;

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1).
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToViewport(Vec2 world) const;

    static constexpr float defaultSize = 5;

    float orthographicSize = defaultSize;  ///< Half the height of the view, in world units.
    Color background{0, 0, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};
