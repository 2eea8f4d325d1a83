/*
 * Fits the level's camera to the active cells, slides it to and from the board, and shakes it.
 * Size and position are derived from the board's place on the screen, so FieldArea's parameters
 * are updated before either is computed. The slides take turns through one shared flag, and the
 * shake swings around the last fitted position.
 */
#include "level_screen/game_camera.h"

#include <algorithm>
#include <cmath>

#include "board/field_area.h"
#include "board/field_assistant.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "shell/pages/ui_assistant.h"

namespace {

constexpr float hideDistance = 5;  // world units to the left
constexpr float hideSpeed = 6;     // the slide takes about 0.8 s

const area* ActiveArea() {
    return SessionInfo::current ? &SessionInfo::current->activeArea : nullptr;
}

}  // namespace

void GameCamera::Fields(FieldList& fields) {
    fields("shakeDuration", shakeDuration)("shakeAmplitude", shakeAmplitude);
    fields("shakeXCurve", shakeXCurve)("shakeYCurve", shakeYCurve);
}

void GameCamera::OnCreate() {
    main = this;
    camera = GetComponent<Camera>();
    UIAssistant::onScreenResize->Add(*this, &GameCamera::OnScreenResize);
    // Needs the camera fetched above, since a resize without one does nothing.
    OnScreenResize();
}

void GameCamera::OnDestroy() {
    // A newer camera may already have taken the place, and must keep it.
    if (main == this) main = {};
}

// Half the view's height at which the cells fill the board's part of the screen; the larger need
// wins. With cells of 1 unit, 8 columns on 0.8 of the width at aspect 0.5 need 8 * 1.25 * 0.5 /
// 0.5 = 10. Callers make sure that an area is active.
float GameCamera::GetTargetSize() const {
    const area& cells = *ActiveArea();
    const float cell = Project::main->slot_offset;
    const Vec2 board = *FieldArea::size;
    const Vec2 screen = *FieldArea::screen_size;
    const float toFitWidth = cell * static_cast<float>(cells.size.x) * (screen.x / board.x) * 0.5f / Screen::Aspect();
    const float toFitHeight = cell * static_cast<float>(cells.size.y) * (screen.y / board.y) * 0.5f;
    return std::max(toFitWidth, toFitHeight);
}

Vec2 GameCamera::TargetPositionFor(float size) const {
    const area& cells = *ActiveArea();
    const Vec2 middle = (cells.size.ToVec2() * 0.5f + cells.position.ToVec2()) * Project::main->slot_offset;
    return middle + ViewOffset(size);
}

Vec2 GameCamera::ViewOffset(float size) const {
    // With position.y at 100 on a screen 1000 high, the offset is -0.2, so at size 10 the camera
    // stands 2 units below the cells' middle and they appear higher.
    const Vec2 offset = -2.0f * *FieldArea::position / *FieldArea::screen_size;
    return {size * Screen::Aspect() * offset.x, size * offset.y};
}

Box GameCamera::ShownArea() const {
    if (!ActiveArea()) return {};
    const Box cells = FieldAssistant::CellBox(*ActiveArea());
    if (!FieldArea::main() || !camera) return cells;
    // Undoes TargetPositionFor from where the camera is now, so the box moves along during a
    // slide.
    return Box::Around(Owner().Position() - ViewOffset(camera->orthographicSize), cells.Size());
}

void GameCamera::OnScreenResize() {
    if (!FieldArea::main() || (ActiveArea() == nullptr) || !camera) return;
    FieldArea::UpdateParameters();
    const float size = GetTargetSize();
    targetPosition = TargetPositionFor(size);
    camera->orthographicSize = size;
    Owner().SetPosition(targetPosition);
}

void GameCamera::ShowField(float speed) {
    fitPending = true;
    StartRoutine(ShowFieldRoutine(speed));
}

void GameCamera::FitTarget() {
    fitPending = false;
    FieldArea::UpdateParameters();
    targetSize = GetTargetSize();
    targetPosition = TargetPositionFor(targetSize);
}

Routine GameCamera::ShowFieldRoutine(float speed) {
    co_await While([this] { return animate; });
    animate = true;
    co_await Until([] { return FieldArea::main() && ActiveArea(); });
    // Fitted only after the wait, to the area active by then. Shows queued behind the same slide
    // share the first one's fit.
    if (fitPending) FitTarget();
    camera->orthographicSize = targetSize;
    // Ends on exact equality, so the last step has to land on the target. A resize midway sets the
    // camera there at once and ends the slide.
    while (Owner().Position() != targetPosition) {
        const float step = Time::UnscaledDelta() * speed * Project::main->slot_offset;
        Owner().SetPosition(MoveTowards(Owner().Position(), targetPosition, step));
        co_await NextFrame();
    }
    animate = false;
}

Routine GameCamera::HideFieldRoutine() {
    co_await While([this] { return animate; });
    animate = true;
    const Vec2 start = Owner().Position();
    const Vec2 end = start - Vec2(hideDistance, 0);
    // Quicker in the middle of the way than at either end.
    for (float t = 0; t < 1;) {
        // The rate grows from 0.05 at the ends to 0.55 in the middle. Without the 0.05, t would
        // never leave 0.
        t += (0.5f - std::abs(0.5f - t) + 0.05f) * Time::UnscaledDelta() * hideSpeed;
        Owner().SetPosition(Lerp(start, end, t));
        co_await NextFrame();
    }
    animate = false;
}

void GameCamera::SetPosition(float y, float size) {
    const int middleColumn = ActiveArea() ? ActiveArea()->size.x / 2 : 0;
    const auto x = static_cast<float>(middleColumn);
    Owner().SetPosition({x, y});
    camera->orthographicSize = size;
}

void GameCamera::Shake() {
    // A time above zero marks a shake in progress, so a further call does not restart it.
    if (shakeTime > 0) return;
    shakeTime = 0;
    StartRoutine(DoShake());
}

Routine GameCamera::DoShake() {
    while (shakeTime <= shakeDuration) {
        shakeTime += Time::Delta();
        const float share = shakeTime / shakeDuration;
        const Vec2 offset(shakeXCurve.Evaluate(share), shakeYCurve.Evaluate(share));
        // Measured from the fitted position, not the current one, so the offsets do not add up.
        Owner().SetPosition(targetPosition + offset * shakeAmplitude);
        co_await NextFrame();
    }
    Owner().SetPosition(targetPosition);
    shakeTime = 0;
}
