/*
 * Owns an application built on a headless machine and steps it in frames of `frameTime`. Start
 * makes the application and listens to the log. Errors gather in a list that TakeErrors empties,
 * and what is left at destruction fails the test.
 */
#include "support/test_app.h"

#include <gtest/gtest.h>

#include "app/types/types.h"
#include "engine/base/log.h"
#include "engine/data/templates.h"

TestApp::TestApp(HeadlessPlatform headless) : machine(std::move(headless)) {
    Start();
}

TestApp::~TestApp() {
    application.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
}

void TestApp::Start() {
    application.emplace(machine.Make(), ListComponentTypes);
    Log::OnMessage().Add([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error) errors.push_back(message);
    });
}

void TestApp::Define(const std::string& templates) {
    Templates::Define("<templates>" + templates + "</templates>", "test.xml");
}

Ref<SceneObject> TestApp::Spawn(const std::string& templateName) {
    return Instantiate(Templates::Get(templateName));
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) application->Frame(frameTime);
}

void TestApp::Run(float seconds) {
    Frames(RoundToInt(seconds / frameTime));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // With the defaults, 60 seconds at 1/60 give 3600 frames; the condition is tested before the
    // first and after each one.
    for (int left = RoundToInt(limitSeconds / frameTime); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void TestApp::Restart() {
    // Ended first, because `emplace` alone would call machine.Make() while the old application
    // still lived.
    application.reset();
    Start();
}

std::vector<std::string> TestApp::TakeErrors() {
    return std::exchange(errors, {});
}
