/*
 * Converts between screen pixels, viewport shares and world positions for upright cameras. Cameras
 * enter a shared list when enabled and leave it when disabled; the last entry decides what the
 * screen shows. Pixel conversions pass through the viewport, which in turn rests on `View`.
 */
#include "engine/draw/camera.h"

#include "engine/base/per_run.h"
#include "engine/data/fields.h"
#include "engine/draw/device/graphics_device.h"
#include "engine/platform.h"

namespace {

PerRun<std::vector<Ref<Camera>>> enabledCameras;

Box ViewAround(Vec2 centre, float halfHeight) {
    // The height is fixed and the width follows the window: a half height of 5 at an aspect of 1.5
    // gives a view of 15 by 10.
    return Box::Around(centre, Vec2(Screen::Aspect(), 1) * (2 * halfHeight));
}

}  // namespace

int Screen::Width() {
    return Platform::Current().graphics->Size().width;
}

int Screen::Height() {
    return Platform::Current().graphics->Size().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

void Screen::SetResolution(int width, int height) {
    Platform::Current().graphics->RequestSize({width, height});
}

void Camera::Fields(FieldList& fields) {
    fields("orthographicSize", orthographicSize)("background", background);
}

Ref<Camera> Camera::Main() {
    return enabledCameras->empty() ? Ref<Camera>() : enabledCameras->back();
}

Box Camera::MainView() {
    const Ref<Camera> main = Main();
    return main ? main->View() : ViewAround(Vec2(0), defaultSize);
}

Box Camera::View() const {
    return ViewAround(Owner().Position(), orthographicSize);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ViewportToWorld(pixel / Screen::Size());
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToViewport(world) * Screen::Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Box view = View();
    // With a view from (-7.5, -5) sized 15 by 10, the viewport point (0.5, 0.5) lands on (0, 0).
    return view.min + view.Size() * viewport;
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Box view = View();
    return (world - view.min) / view.Size();
}

void Camera::OnEnable() {
    enabledCameras->emplace_back(this);
}

void Camera::OnDisable() {
    // Also drops references whose camera is gone. If the main camera leaves, the one enabled
    // before it takes over.
    std::erase_if(*enabledCameras, [&](const Ref<Camera>& camera) { return !camera || &*camera == this; });
}
