/*
 * Finds the rectangle reserved for the board and copies its place and sizes into shared values for
 * others to read.
 */
#include "board/field_area.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "rules/host/level_host.h"

Ref<FieldArea> FieldArea::main() {
    if (!_main) _main = FindObjectOfType<FieldArea>();
    return _main;
}

void FieldArea::UpdateParameters() {
    // The call also fills _main, which the next line uses directly.
    if (!main()) return;
    SceneObject& object = _main->Owner();
    position = object.LocalPosition();
    size = Rect::Of(object).Size();
    screen_size = Rect::Of(*object.Parent()).Size();
}

void FieldArea::OnCreate() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetEnabled(false);
}

void FieldArea::OnEnable() {
    _main = this;
    // Measured before the camera is told to fit the board again.
    UpdateParameters();
    LevelHost::Get().camera->OnScreenResize();
}
