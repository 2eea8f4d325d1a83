#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/data/component_types.h"
#include "engine/scene/component.h"
#include "platform/headless/headless_platform.h"

/// The engine on the headless platform, with the game's data and component types but no scene.
/// A logged error fails the test unless the test takes it.
class TestApp {
public:
    explicit TestApp(HeadlessPlatform headless = {});
    ~TestApp();

    HeadlessPlatform machine;
    float frameTime = 1.0f / 60;

    /// Adds templates, written without the <templates> around them; errors name the file "test.xml".
    void Define(const std::string& templates);

    /// A copy of a template, at the root of the scene.
    Ref<SceneObject> Spawn(const std::string& templateName);

    /// A new active object with one component.
    template <class T>
    Ref<T> Spawn() {
        return SceneObject::Create("Test")->AddComponent<T>();
    }

    void Frames(int count = 1);
    void Run(float seconds);

    /// Runs frames until the condition holds; false when it does not within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60);

    /// Quits and starts again on the same machine.
    void Restart();

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    void Start();

    std::vector<std::string> errors;
    std::optional<Application> application;
};
