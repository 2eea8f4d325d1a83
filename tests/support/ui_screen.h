#pragma once

#include <string>

#include "support/test_app.h"

/// A canvas with the given content, and a hand to work it. Places are canvas units from the middle of the screen.
class UiScreen : public TestApp {
public:
    explicit UiScreen(const std::string& content, PixelSize size = {540, 960});

    /// The first object of that name.
    SceneObject& operator[](const std::string& name) const { return *canvas->FindDescendant(name); }

    template <class T>
    T& Get(const std::string& name) const {
        return *(*this)[name].GetComponent<T>();
    }

    /// Where an element lies on the canvas, to the nearest unit: "left bottom right top".
    std::string Edges(const std::string& name) const;

    // Each runs the frames that it takes.
    void Press(Vec2 place);
    void MoveTo(Vec2 place);
    void Release();
    void Tap(Vec2 place = Vec2(0));
    void Back();

    Ref<SceneObject> canvas;

private:
    Vec2 ToPixels(Vec2 place) const;
};
